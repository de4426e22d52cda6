#pragma once

#include "controllers/shop/shop_controller.h"
#include "screens/shop/membership/subscribe_button.h"
#include "screens/shop/shop_popup.h"

namespace Program::Presents::Helper {

/// What the files of ShopController share.
struct ShopState {
    using Row = View::Content::Shop::SmallProductViewData;
    using Rows = View::Content::Shop::SmallProductViewDatas;
    using SubscribeRows = View::Content::Shop::Subscribe::SubscribeViewDatas;

    static ShopState& Get();

    /// A member can buy more days only near the end of those that are left.
    static bool IsMembershipOnSale();

    /// Builds the membership panel, but not its rows.
    void DoResetSubScriptionInfoViewData();

    ShopController::Category category = ShopController::Category::Default;

    // The popup refers to these lists, so each is made once and then refilled.
    Engine::Shared<Rows> ticketDatas, gameMoneyDatas, inAppCashDatas;
    Engine::Shared<SubscribeRows> subscriptionDatas;

    View::Content::Shop::Subscribe::SubscribeInfoView::Data subscriptionInfoData;
    const Engine::Shared<Row> adsViewData = Engine::MakeShared<Row>();

    Engine::Ref<View::Pop::Content::ShopPopup> popShop;  ///< None while loading, and while closed.
};

}  // namespace Program::Presents::Helper
