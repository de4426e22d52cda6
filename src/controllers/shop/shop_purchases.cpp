// From a press on a row to the outcome of its purchase.
#include "account/profile/account.h"
#include "account/store/product_lists.h"
#include "controllers/busy.h"
#include "controllers/shop/membership_refresh.h"
#include "controllers/shop/shop_state.h"
#include "controllers/shop/shop_steps.h"
#include "core/analytics/analyst.h"
#include "core/errors/except_handler.h"
#include "flow/convert_helper.h"
#include "platform/runtime/enum_names.h"
#include "views/overlays/loading_indicator.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace Model::Service::Implement;
using namespace ShopSteps;
using Engine::Action;
using Engine::Ref;
using Engine::Shared;
using View::Pop::Popup;
using Situation = ShopController::RewardSituation;

namespace {

// The loading indicator ends when it finds this true. BeginIapGeneric clears it and EndIapGeneric
// sets it.
bool iapDone = true;
// Goes up by one at each EndIapGeneric, so that a delayed step can tell whether the run has been
// ended again since it was prepared.
int iapEndCount = 0;

using BuyCommand = void (*)(const Shared<Store::BasicProduct>&, Store::BasicCallback);

// Asks first and buys only from the answer. The question stays open during the purchase and is
// released when the result arrives. A null product ends the flow before anything is reported or
// shown.
void BuyBasic(const Shared<Store::BasicProduct>& product, BuyCommand buy) {
    if (!product) return;

    ShopController::ShowQueryPurchaseGeneric(product, [product, buy](const Ref<Popup>& question) {
        // The captures are evaluated before buy is called, so the busy state has begun and the
        // question's parameters are remembered even if the answer comes at once.
        buy(product, [releaseQuestion = ReleaserOf(question), endBusy = BeginBusy()](
                         Store::PurchaseResult answer, const Shared<Store::BasicProduct>& bought) {
            // The busy state and the question are cleared away first, so that the result popup
            // does not open on top of them.
            endBusy();
            releaseQuestion();
            ShopController::ShowBuyResultGeneric(
                answer, Situation::Purchased, bought, [] { ShopController::PopRewards(); }, /*openShop=*/true);
        });
    });
}

void OfferAdvert(const ShopController::AdsRow& row) {
    if (!row) return;

    ShopController::ShowQueryAdsGeneric(row, [row](const Ref<Popup>& question) {
        if (!question) return;

        question->Release();
        ShopController::StartAdsFlow(row, {});
    });
}

/// The advert's row stands before those of the products.
void BuyTicketRow(int index) {
    const ShopState::Rows& rows = *ShopState::Get().ticketDatas;
    // Counting back from the end of the rows skips whatever stands before the products. With 3
    // products and 4 rows, index 0 gives -1 and means the advert, index 1 gives product 0 and
    // index 3 gives product 2.
    const int productIndex = Store::TicketProducts().Count() + index - rows.Count();
    if (productIndex < 0) return OfferAdvert(rows[index]);

    BuyBasic(Store::TicketProducts()[productIndex], &Store::PurchaseTicket);
}

// The indicator has to start before the purchase does: a store that answers at once calls
// EndIapGeneric during purchaseSequence, and a later start would leave the indicator on with
// nothing to end it.
void StartIapFlow(const auto& iapProduct, auto purchaseSequence) {
    ShopController::ItemInitiatedCheckout(iapProduct);
    ShopController::BeginIapGeneric();
    purchaseSequence(iapProduct, &ShopController::ProcessIapResultGeneric, &ShopController::EndIapGeneric);
}

// Runs one step from the end of the other: membership refresh, pending rewards, tour refresh, then
// the welcome popup, which receives doneCallback. If either refresh fails, the chain stops at the
// error handler and doneCallback is not run from here.
void WelcomeMember(int64_t productCode, const Action& doneCallback) {
    const OnRefreshFailure fail = [](const std::string& reason) { ExceptHandler::NetworkExceptWithCritical(reason); };
    const Action welcome = [=] {
        // The product is looked up by its code only now, so it comes from the list as it stands
        // after the refreshes.
        const auto product = Store::SubscriptionProducts().Find(productCode);
        ShopController::ShowRewardVipPopupGeneric(Situation::Purchased, product, doneCallback);
    };
    RefreshMembership([=] { ShopController::PopRewards([=] { RefreshTours(welcome, fail); }); }, fail);
}

// A subscription gets the longer welcome, credits get a reward popup, and other categories go
// straight to doneCallback. A null product counts as category None.
void ShowPurchased(Situation situation, const Shared<Store::Product>& product, const Action& doneCallback) {
    const auto category = product ? product->Category() : Store::ItemCategoryType::None;
    if (category == Store::ItemCategoryType::Subscription) return WelcomeMember(product->Code(), doneCallback);
    if (!Store::IsCredits(category)) return doneCallback();

    ShopController::ShowRewardPopupGeneric(Store::GainSourceType::Purchased, situation,
                                           ConvertHelper::ToItemImageType(category), ToAmount(product->TotalQuantity()),
                                           {}, doneCallback);
}

}  // namespace

void ShopController::OnBuy(int index) {
    switch (ShopState::Get().category) {
        case Category::Ticket: return BuyTicketRow(index);
        case Category::GameMoney: return BuyBasic(Store::GameMoneyProducts()[index], &Store::PurchaseGameMoney);
        case Category::InAppCash: return StartIapFlow(Store::InAppCashProducts()[index], &Store::PurchaseInAppCash);
        case Category::Subscription:
            // The row carries the same condition from when it was built, but the remaining time
            // may have changed since, so it is tested again at the press.
            if (!ShopState::IsMembershipOnSale()) return;
            return StartIapFlow(Store::SubscriptionProducts()[index], &Store::PurchaseSubscription);
    }
}

void ShopController::ItemInitiatedCheckout(const Shared<Store::IapProduct>& product) {
    if (!product) return;

    Analyst::ItemInitiatedCheckout(product->AnalyticsType(), product->AnalyticsId(), product->TotalQuantity(),
                                   PaymentType::Cash, product->Price());
}

void ShopController::BeginIapGeneric() {
    iapDone = false;
    View::LoadingIndicator::On([] { return iapDone; });
}

// Ends the indicator so that the result can be seen, and sends the Next signal only from the
// callback of the result popups. The store therefore waits for the player before it goes on.
void ShopController::ProcessIapResultGeneric(PurchaseResult ret, const Shared<Store::IapProduct>& product,
                                             Engine::Delegate<void(Store::PurchaseProcessingSignal)> signal) {
    EndIapGeneric();

    // The count is read after EndIapGeneric has raised it. If that call made it 5 and the store
    // ends its run before the player closes the result, it is 6 by then, and the indicator is not
    // started again.
    const auto next = [signal, endCount = iapEndCount] {
        // A store that refuses at once has ended its run by now, and would never end the indicator again.
        if (endCount == iapEndCount && Store::HasIapResult()) BeginIapGeneric();
        signal(Store::PurchaseProcessingSignal::Next);
    };
    ShowBuyResultGeneric(ret, Situation::Purchased, product, next, /*openShop=*/true);
}

void ShopController::EndIapGeneric() {
    iapDone = true;
    ++iapEndCount;
    // The rows are refilled before the popup is refreshed, so that it draws the new ones. A
    // purchase can change the membership, and with it the panel and whether its rows can be
    // pressed.
    ResetViewInAppCashDatas();
    ResetViewSubscriptionDatas();
    if (const auto popup = ShopState::Get().popShop) popup->Refresh();
}

void ShopController::ShowBuyResultGeneric(PurchaseResult ret, RewardSituation sit,
                                          const Shared<Store::Product>& product, Action doneCallback, bool openShop) {
    if (ret == PurchaseResult::Ok) return ShowPurchased(sit, product, doneCallback);

    bool handled = false;
    const std::string text = GetGenericErrorString(ret, handled);
    // This case comes before the test of handled because its text still holds a {0} for the name
    // of the payment, which the other two popups would show unfilled.
    if (ret == PurchaseResult::NotEnoughMoney) {
        const auto basic = product.As<Store::BasicProduct>();
        ShowNotEnoughMoneyPopupGeneric(text, basic ? basic->Payment() : PaymentType::None, doneCallback, openShop);
    } else if (handled) {
        ShowPurchaseErrorPopupGeneric(text, doneCallback);
    } else {
        ShowUnhandledPurchaseErrorPopupGeneric(text, Engine::ToText(ret), doneCallback);
    }
}

}  // namespace Program::Presents::Helper
