/*
 * Drives the shop popup and the notices that follow a purchase. OpenShop and TapOffer both go
 * through WaitForShop, so the popup is shown and settled before anything in it is touched. An
 * offer is found by the price text it displays, and AcceptNotice then reads and answers a notice
 * by its popup name.
 */
#include "support/app/shop_steps.h"

#include "controllers/shop/shop_controller.h"
#include "screens/shop/membership/subscribe_button.h"
#include "screens/shop/product_button.h"
#include "views/popups/notice_popup.h"

namespace Testing {

using namespace Program::View::Content::Shop;

namespace {

/// None unless a button of that kind shows the price.
template <class Offer>
Engine::Ref<Engine::Button> FindOffer(const Engine::Node& shop, std::string_view price) {
    // Inactive offers are passed over, and the first match wins when two offers of one kind show
    // the same price. The text must match exactly: "4.99" does not find "$4.99".
    for (const auto& offer : shop.GetAllInChildren<Offer>()) {
        if (offer->GetNode().IsActiveInTree() && Program::View::Elements::TextOf(offer->price) == price)
            return offer->button;
    }
    return nullptr;
}

}  // namespace

void OpenShop(GameDriver& game, std::string_view currency) {
    game.Tap(Engine::Format("TopBar/{0}", currency));
    WaitForShop(game);
}

void WaitForShop(GameDriver& game) {
    game.WaitUntilShown("ShopPopup");
    game.WaitUntilSettled();
}

void CloseShop(GameDriver& game) {
    game.Tap("ShopPopup/Header/Back");
    // Asks the controller and not the node, so the wait ends when the shop itself counts as
    // closed.
    game.WaitUntil([] { return !Program::Presents::Helper::ShopController::IsOpened(); }, 5s, "the shop to close");
}

void TapOffer(GameDriver& game, std::string_view price) {
    WaitForShop(game);
    game.Run(1100ms);  // The offers slide in.

    const Engine::Node& shop = game.NodeAt("ShopPopup");
    // Products are searched before memberships, so a product wins when both show the same price.
    auto button = FindOffer<PricedProductButton>(shop, price);
    if (!button) button = FindOffer<Subscribe::SubscribeButton>(shop, price);
    if (!button) throw Engine::StateError(Engine::Format("The shop offers nothing for {0}", price));
    game.Tap(button->GetNode());
}

std::string AcceptNotice(GameDriver& game, const std::string& popupName, std::string_view picture) {
    const std::string ok = popupName + "/BtnOk";
    game.WaitUntil([&] { return game.CanTap(ok); }, 20s, ok);
    const auto& notice = game.Get<Program::View::Pop::NoticePopup>(popupName);
    // A reachable OK button may still be disabled while the notice counts, so the tap has to wait
    // for both conditions.
    game.WaitUntil([&] { return notice.IsBuildDone() && notice.BtnOkEnable(); }, 20s, "the end of the count");

    // The message is copied before the tap, because the answer may close the popup that `notice`
    // refers to.
    const std::string message = notice.MessageString();
    if (!picture.empty()) game.Shoot(picture, 1s);
    game.Tap(ok);
    return message;
}

}  // namespace Testing
