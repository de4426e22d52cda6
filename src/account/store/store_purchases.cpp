/*
 * Buys products and tour packs with the currencies of the game, with one check before the request
 * and one verdict after it. An Order holds what is bought and its price: Checkout can refuse the
 * purchase before anything is sent, and Conclude turns the server's reply into a result.
 * ApplyPayment runs only after a successful reply, then observers are notified, and the buyer's
 * callback comes last. A refusal at checkout reaches that callback before the method returns;
 * otherwise the handler of the reply calls it.
 */
#include "account/profile/account.h"
#include "account/reply_codes.h"
#include "account/store/products.h"
#include "account/store/store.h"
#include "content/tour/tour_package.h"
#include "core/analytics/analyst.h"
#include "core/observer/observer.h"
#include "net/api/shop.h"
#include "net/api/tour_game.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Domain::Code::ApiCode;
using Engine::Shared;
using Implement::Analyst;

namespace {

using PurchaseResult = Store::PurchaseResult;

/// What is being bought with a currency of the game, in the words of analytics.
struct Order {
    std::string itemType, contentId;
    int amount = 1;
    Store::PaymentType payment{};
    int price = 0;

    /// Ok means that the server is to be asked next.
    PurchaseResult Checkout(bool onSale) const {
        const PurchaseResult result = Check(onSale);
        // Refused checkouts are reported too, with false as the last argument.
        Analyst::ItemCheckout(itemType, contentId, amount, payment, price, result == PurchaseResult::Ok);

        if (result == PurchaseResult::Ok) {
            // These are the same three codes that Conclude turns into NotEnoughMoney, so a change
            // to one list belongs in the other.
            HandleOnlyCodes({ApiCode::NOT_ENOUGH_DIAMOND, ApiCode::NOT_ENOUGH_GOLD, ApiCode::NOT_ENOUGH_TICKET});
        }
        return result;
    }

    // The first failing test decides: a signed-out player gets NotLoggedIn even when the product
    // is off sale or too dear.
    PurchaseResult Check(bool onSale) const {
        if (!Account::IsLoggedIn()) return PurchaseResult::NotLoggedIn;
        if (!onSale) return PurchaseResult::Unavailable;
        return Store::CanPayment(payment, price) ? PurchaseResult::Ok : PurchaseResult::NotEnoughMoney;
    }

    // The server can still report a shortage after Check has passed. Any code not listed here ends
    // as Except, and only success counts as a purchase in analytics.
    PurchaseResult Conclude(const Handle& reply) const {
        switch (CodeOf(reply)) {
            case ApiCode::SUCCESS:
                Analyst::ItemPurchased(itemType, contentId, amount, payment, price);
                return PurchaseResult::Ok;
            case ApiCode::NOT_ENOUGH_DIAMOND:
            case ApiCode::NOT_ENOUGH_GOLD:
            case ApiCode::NOT_ENOUGH_TICKET: return PurchaseResult::NotEnoughMoney;
            default: return PurchaseResult::Except;
        }
    }
};

}  // namespace

void Store::PurchaseTicket(const Shared<BasicProduct>& product, BasicCallback callback) {
    PurchaseBasic(&Api::Http::Shop::buyTicket, product, std::move(callback));
}

void Store::PurchaseGameMoney(const Shared<BasicProduct>& product, BasicCallback callback) {
    PurchaseBasic(&Api::Http::Shop::buyGold, product, std::move(callback));
}

void Store::PurchaseBasic(BuyCommand buy, const Shared<BasicProduct>& product, BasicCallback callback) {
    if (!product) return callback(PurchaseResult::InvalidItem, product);

    // Filled by position, and both amount and price are int, so swapping them would still compile.
    const Order order{product->AnalyticsType(), product->AnalyticsId(), product->TotalQuantity(), product->Payment(),
                      product->Price()};
    if (const auto result = order.Checkout(product->CanPurchase()); result != PurchaseResult::Ok) {
        return callback(result, product);
    }

    // The handler holds its own copies, because the local order is gone by the time a later reply
    // arrives.
    buy(product->Code(), [order, product, callback](const Handle& reply) {
        const PurchaseResult result = order.Conclude(reply);
        if (result == PurchaseResult::Ok) {
            ApplyPayment(product);
            if (product->IsProvideImmediatly()) ApplyProvide(*product);
            Core::Observer::Notify<std::string>("store.purchased", "basic");
        }
        callback(result, product);
    });
}

void Store::PurchaseTourPack(const Shared<TourPackage>& pack, Engine::Delegate<void(PurchaseResult)> callback) {
    if (!pack) return callback(PurchaseResult::InvalidItem);

    const std::string itemType = Analyst::GetItemCategoryString(ItemCategoryType::TourPack);
    const Order order{itemType, Analyst::BindContentIdString(itemType, pack->Code()), 1, pack->Payment(),
                      pack->Price()};
    // A pack that is already owned counts as off sale, so buying it again gives Unavailable
    // without a request.
    if (const auto result = order.Checkout(!pack->IsPurchased()); result != PurchaseResult::Ok) return callback(result);

    Api::Http::TourGame::unlockPack(pack->Code(), [order, callback](const Handle& reply) {
        const PurchaseResult result = order.Conclude(reply);
        if (result == PurchaseResult::Ok) {
            ApplyPayment(order.payment, order.price, SpentSourceType::Purchase, order.contentId);
            Core::Observer::Notify<std::string>("store.purchased", "tourpack");
        }
        callback(result);
    });
}

}  // namespace Program::Model::Service::Content
