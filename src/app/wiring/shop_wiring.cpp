/*
 * Joins the shop to the top bar and the common resources through two hooks. WireShop only stores
 * the functions; the click events are set later, when the application calls bindTopBarToShop.
 */
#include "account/pictures/common_resources.h"
#include "app/wiring/layers.h"
#include "controllers/shop/shop_controller.h"
#include "core/app/app_impl.h"
#include "screens/top_bar/top_view.h"

namespace Program::Wiring {

using Presents::Helper::ShopController;
using View::Common::TopView;

namespace {

void BindTopBarToShop() {
    using enum ShopController::Category;

    // Each button opens the shop at its own category, or selects that category.
    TopView::SetClickTicketEvent([] { ShopController::OpenOrSelectCategory(Ticket); });
    TopView::SetClickGameMoneyEvent([] { ShopController::OpenOrSelectCategory(GameMoney); });
    TopView::SetClickInAppCashEvent([] { ShopController::OpenOrSelectCategory(InAppCash); });
}

}  // namespace

void WireShop() {
    Model::Service::Implement::AppImpl::GetHooks().bindTopBarToShop = &BindTopBarToShop;
    Model::Service::Content::CommonResources::GetHooks().resetShopViewDatas = &ShopController::ResetViewDatas;
}

}  // namespace Program::Wiring
