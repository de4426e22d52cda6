/*
 * Carries the purchase of a tour pack from the question to the reward. The steps are chained by
 * callbacks: PurchaseTourPack asks, Pay places the order with the store, OnAnswer sorts the
 * result, and DeliverPack refreshes the tours and shows the pack. Each step copies the PackOrder
 * into its closure, so the chain does not depend on the popup's state, which is emptied before the
 * reward.
 */
#include "controllers/tour_pass/tour_pass_helper.h"

#include "content/tour/tour_package.h"
#include "controllers/busy.h"
#include "controllers/shop/membership_refresh.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/shop/shop_steps.h"
#include "core/errors/except_handler.h"
#include "core/present/present.h"
#include "platform/runtime/enum_names.h"

namespace Program::Presents::Helper {

using Core::Present;
using Engine::Action;
using Model::Service::Content::Store;
using Model::Service::Implement::ExceptHandler;
using View::Common::PurchaseLabel;

namespace {

constexpr int QUESTION_BACKGROUND = 3;

struct PackOrder {
    TourPassHelper::Package package;
    Action doneCallback, purchasedCallback;
};

/// The present stays hidden until the pack's popup has closed.
void DeliverPack(const PackOrder& order) {
    // Runs only after the refresh. The present is shown again before `doneCallback`, so that
    // callback finds the screen restored.
    const auto celebrate = [order] {
        order.purchasedCallback();
        ShopController::ShowRewardTourPackPopupGeneric(ShopController::RewardSituation::Purchased, order.package,
                                                       [order] {
                                                           Present::Show();
                                                           order.doneCallback();
                                                       });
    };
    // A failed refresh hands over an action that repeats only the delivery; the pack is already
    // paid for and must not be ordered again.
    RefreshTours(celebrate, [order](const std::string& reason) {
        ExceptHandler::NetworkExcept(reason, [order] { DeliverPack(order); });
    });
}

void OnAnswer(const PackOrder& order, Store::PurchaseResult result) {
    if (result == Store::PurchaseResult::Ok) {
        // Only success closes the offer. After the other results it stays open, so the player can
        // choose again.
        TourPassController::Close(/*force=*/true);
        Present::Hide();
        ShopController::PopRewards([order] { DeliverPack(order); });
    } else if (result == Store::PurchaseResult::NotEnoughMoney) {
        ShopController::ShowNotEnoughMoneyPopupGeneric(ShopController::GetGenericErrorString(result),
                                                       order.package->Payment());
    } else {
        // The action given here starts again from the question, not from Pay, so another payment
        // needs another confirmation.
        ExceptHandler::NetworkExcept(Engine::ToText(result), [order] {
            TourPassHelper::PurchaseTourPack(order.package, order.doneCallback, order.purchasedCallback);
        });
    }
}

void Pay(const PackOrder& order, const Action& releaseQuestion) {
    // The busy state begins before the store is called. When the answer comes, it ends and the
    // question is released before OnAnswer opens the next popup.
    Store::PurchaseTourPack(order.package, [=, endBusy = BeginBusy()](Store::PurchaseResult result) {
        endBusy();
        releaseQuestion();
        OnAnswer(order, result);
    });
}

}  // namespace

void TourPassHelper::PurchaseTourPackOrVip(const Package& package, Action doneCallback, Action purchasedCallback) {
    // The closure holds its own copies of the package and callbacks, since the popup may load long
    // after this call has returned.
    TourPassController::Open([=] { TourPassController::Show(package, doneCallback, purchasedCallback); });
}

void TourPassHelper::PurchaseTourPack(const Package& package, Action doneCallback, Action purchasedCallback) {
    // A null package ends here without running either callback.
    if (!package) return;

    // The copy matters: `package` may refer to the controller's own state, which Close empties
    // before the reward.
    const PackOrder order{package, std::move(doneCallback), std::move(purchasedCallback)};
    ShopController::ShowQueryTourPackPurchasePopup(
        Store::ItemCategoryType::TourPack, package->Name(), QUESTION_BACKGROUND, package->Payment(), package->Price(),
        package,
        [order](const Engine::Ref<View::Pop::Popup>& question) { Pay(order, ShopSteps::ReleaserOf(question)); });
}

void TourPassHelper::PurchaseVipProduct(Action doneCallback) {
    ShopController::Open(ShopController::Category::Subscription, std::move(doneCallback));
}

PurchaseLabel::Data TourPassHelper::GetTourPackPurchaseLabelData(const Package& package) {
    // Whatever is not paid in game money is labelled as jewels.
    const bool costsGold = package->Payment() == Store::PaymentType::GameMoney;
    return {.priceType = costsGold ? PurchaseLabel::PriceType::Gold : PurchaseLabel::PriceType::Jewel,
            .price = package->Price()};
}

int TourPassHelper::CategoryToPurchaseType(int category) {
    // Category 0 gives 2, 1 gives 1, and any other value, negative ones included, gives 0.
    if (category == 0) return 2;
    return category == 1 ? 1 : 0;
}

}  // namespace Program::Presents::Helper
