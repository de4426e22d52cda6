#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/domain/analytics_types.h"
#include "core/domain/store_types.h"
#include "core/singleton/singleton.h"
#include "net/api/endpoint.h"
#include "net/records/account_data.h"
#include "net/records/item_data.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

class Reward;
class TourPackage;

/// What the shop sells, the buying of it, and the bookkeeping that mirrors on the profile what the server has done.
/// Every purchase that succeeds publishes "store.purchased". Every callback may be empty.
class Store : public Core::ContentsSingleton<Store> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using ItemCategoryType = Domain::Type::ItemCategoryType;
    using PaymentType = Domain::Type::PaymentType;
    using GainSourceType = Domain::Type::Analytics::GainSourceType;
    using SpentSourceType = Domain::Type::Analytics::SpentSourceType;
    using Item = Engine::Shared<Domain::Asset::ItemData>;

    // products.h
    class Product;
    class BasicProduct;
    class GameItemProduct;
    class IapProduct;
    class SubscriptionProduct;

    // product_lists.h
    template <class ProductType, class AssetType>
    class ProductList;
    template <class ProductType, class AssetType>
    class IapProductList;
    class InAppCashList;
    class SubscriptionList;
    class TicketList;
    class GameMoneyList;
    class GameItemList;

    enum class PurchaseResult {
        Ok,
        Cancelled,
        Unavailable,
        NotEnoughMoney,
        NotLoggedIn,
        InvalidItem,
        UnknownSku,
        PaymentFailed,
        InvalidReceipt,
        AlreadyProcessedReceipt,
        Except,
    };

    // The catalogue.

    static const InAppCashList& InAppCashProducts();
    static const SubscriptionList& SubscriptionProducts();
    static const TicketList& TicketProducts();
    static const GameMoneyList& GameMoneyProducts();
    static const GameItemList& GameItemProducts();
    static Engine::Shared<SubscriptionProduct> QuerySubscriptionProductByRawItemCode(int64_t code);

    /// A membership can be renewed once less than this is left of it.
    static int64_t RemainDaysForInteractableMs();

    /// The folder of the product pictures.
    static std::string Dirname();

    /// None for a null item.
    static ItemCategoryType CategoryOf(const Item& item);
    static ItemCategoryType ToCategory(PaymentType pay);
    static PaymentType ToPayment(ItemCategoryType category);
    static std::string ToCategoryName(ItemCategoryType category);
    static std::string ToPaymentName(PaymentType pay) { return ToCategoryName(ToCategory(pay)); }

    /// Diamonds, gold and tickets.
    static bool IsCredits(ItemCategoryType category) { return ToPayment(category) != PaymentType::None; }

    // The prices of paid resets. `step` is the number made before; without a table they are free.

    static Engine::Shared<Domain::Asset::ResetData> GetResetData(int step);
    static int GetPriceOfChangeNickname(int step);
    static int GetPriceOfResetComposerStat(int step);
    static int GetPriceOfResetmusicRotate(int step);

    // Buying with real money.

    enum class PurchaseProcessingSignal { Next, Stop };

    /// Gets each result, with its product if that is known. It must give the signal once, when it has done with it.
    using IterableResponseDelegator = Engine::Delegate<void(PurchaseResult, const Engine::Shared<IapProduct>&,
                                                            Engine::Delegate<void(PurchaseProcessingSignal)>)>;

    static bool IsAvailableIap();
    static void PurchaseInAppCash(const Engine::Shared<IapProduct>& product, IterableResponseDelegator processor,
                                  Engine::Action done);
    static void PurchaseSubscription(const Engine::Shared<SubscriptionProduct>& product,
                                     IterableResponseDelegator processor, Engine::Action done);

    /// Whether outcomes of the phone's store are waiting, such as a purchase that the server has not yet heard of.
    static bool HasIapResult();

    /// Works those off, one at a time. A call while that is under way is ignored, callbacks and all.
    static void ProcessIap(IterableResponseDelegator processor, Engine::Action done);

    // Buying with the game's currencies.

    using BasicCallback = Engine::Delegate<void(PurchaseResult, const Engine::Shared<BasicProduct>&)>;

    static void PurchaseTicket(const Engine::Shared<BasicProduct>& product, BasicCallback callback);
    static void PurchaseGameMoney(const Engine::Shared<BasicProduct>& product, BasicCallback callback);

    /// The pack counts as bought only after the next Tour::Update.
    static void PurchaseTourPack(const Engine::Shared<TourPackage>& pack,
                                 Engine::Delegate<void(PurchaseResult)> callback);

    /// False while signed out; otherwise true for a payment that is no currency of the game.
    static bool CanPayment(PaymentType pay, int price);
    static bool CanPayment(const Engine::Shared<BasicProduct>& product);

    /// Whether the products can all be paid, as far as `pays` go. Null products are skipped.
    static bool CanPayments(const std::vector<PaymentType>& pays,
                            const std::vector<Engine::Shared<BasicProduct>>& products);
    static int GetTotalPrice(PaymentType pay, const std::vector<Engine::Shared<BasicProduct>>& products);

    // Local bookkeeping. Each gives whether it took effect; with a source, analytics hears of it.

    /// Tickets are waived for members, and while the selected music is in a bought pack.
    static bool ApplyPayment(PaymentType pay, int price, std::optional<SpentSourceType> source = {},
                             const std::string& reason = {});
    static bool ApplyPayment(const Engine::Shared<BasicProduct>& product);

    static bool ApplyProvide(const Item& item, int quantity, std::optional<GainSourceType> source = {},
                             const std::string& reason = {});
    static bool ApplyProvide(int64_t itemCode, int quantity, std::optional<GainSourceType> source = {},
                             const std::string& reason = {});
    static bool ApplyProvide(const Engine::Shared<Reward>& reward, std::optional<GainSourceType> source = {},
                             const std::string& reason = {});

private:
    class IapFlow;

    using BuyCommand = Api::Http::Handle (*)(int64_t shopId, Api::Http::Callback<> callback);

    static void PurchaseBasic(BuyCommand buy, const Engine::Shared<BasicProduct>& product, BasicCallback callback);
    static bool ApplyProvide(const Product& product);
};

}  // namespace Program::Model::Service::Content
