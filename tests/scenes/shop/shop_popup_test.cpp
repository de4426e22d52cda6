/*
 * Checks the shop with its product and membership pages, and two popups about the membership.
 * OpenShop holds a stage, the params and the open popup; its Show methods write a new category and
 * data into those params and then call ResetView, which makes the popup read them. Reported
 * product indices gather in one list across both pages. The membership popups are simpler: they
 * open once on a stage of their own and share the five benefits with the shop.
 */
#include "screens/shop/shop_popup.h"

#include <gtest/gtest.h>

#include "screens/shop/membership/benefits_list_view.h"
#include "screens/shop/membership/vip_benefit_description_popup.h"
#include "screens/shop/membership/vip_detail_popup.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/present_stage.h"

using namespace Testing;
using namespace Program::View::Content::Shop;
using namespace Program::View::Pop::Content;
using Engine::MakeShared;

namespace {

// Builds five benefits whose types run from 1 to 5. The type is computed from the size before the
// new entry is added, so the order of the texts has to follow the order of the enum.
BenefitsLabel::Datas Benefits() {
    BenefitsLabel::Datas benefits;
    for (const char* text :
         {"Every piece\nunlocked", "Unlimited\nMusic Points", "A gift\nevery day", "Experience\n+10%", "Gold\n+10%"}) {
        benefits.push_back(MakeShared<BenefitsLabel::Data>(BenefitsLabel::Type(benefits.size() + 1), text));
    }
    return benefits;
}

// The shop opens with its categories but without goods. The event handler keeps a pointer to this
// object, so it must stay where it was created and not be copied or moved.
struct OpenShop {
    explicit OpenShop(int width = 1280, int height = 720) : stage(width, height) {
        params->title = "Shop";
        params->categories = {"Prestige", "Music Points", "Gold", "Diamonds"};
        params->animTime = 0.5f;
        popup = stage.Open<ShopPopup>("Content/ShopPopup", params);
        // The lambda's parameter type is deduced, so the compiler needs the word template to read
        // As<int> as a call with a type argument.
        popup->BindEvent(ShopPopup::Event::Product,
                         [this](int, const auto& index) { bought.push_back(index.template As<int>()); });
    }

    // Puts four products on the Music Points page, one or more for each way to pay: an advert,
    // points and real money. Their places 0 to 3 are the indices a tap reports.
    void ShowProducts() {
        params->categoryState = ShopPopup::CategoryState::MusicPoint;
        params->viewDatas = MakeShared<SmallProductViewDatas>();
        // The number is the price for goods paid in points, and the text takes its place for the
        // advert and the purchase in currency.
        const auto add = [&](uint32_t price, const char* text, const char* picture, auto type) {
            params->viewDatas->Add(MakeShared<SmallProductViewData>(
                ProductViewData{"Music Points", price, "USD", text, CdnPicture(picture)}, type));
        };

        using enum SmallProductViewData::ProductType;
        add(0, "FREE", "ads/available", Ads);
        add(10, "", "shop/tickets_1", Basic);
        add(12000, "", "shop/gold_4", Basic);
        add(0, "19.99", "shop/diamonds_4", InAppPurchase);
        popup->ResetView(true);
        // Waits well beyond the animTime of half a second, so that taps meet a page at rest.
        stage.Run(1500ms);
    }

    // Fills the membership page with three offers and the list of benefits. The sale flag applies
    // to all three alike.
    void ShowMemberships(bool isOnSale) {
        params->categoryState = ShopPopup::CategoryState::Subscribe;
        params->subscribeViewDatas = MakeShared<Subscribe::SubscribeViewDatas>();
        // Held as std::string so that the number can be joined to the label and the picture path
        // with +.
        for (const std::string days : {"30", "7", "90"}) {
            params->subscribeViewDatas->Add(MakeShared<Subscribe::SubscribeViewData>(Subscribe::SubscribeButton::Data{
                isOnSale, days + " days", "Prestige", CdnPicture("shop/prestige_" + days), {}, "24.99", "USD"}));
        }

        auto& info = params->subscribeInfoViewData;
        info.title = "Prestige";
        info.viewDetailText = "View benefits";
        info.getPrestigeText = "Join Prestige\nand play without limits";
        info.benefitsViewDatas = MakeShared<BenefitsViewDatas>();
        info.benefitsViewDatas->AddRange(Benefits());
        popup->ResetView(true);
        stage.Run(1500ms);
    }

    PresentStage stage;
    Engine::Shared<ShopPopup::Params> params = MakeShared<ShopPopup::Params>();
    Engine::Ref<ShopPopup> popup;
    std::vector<int> bought;
};

TEST(ShopPopupScene, EveryOfferIsInReachOnEveryScreenAndReportsItsIndex) {
    // The first entry names its type and the other braces follow it. The screens are 16:9, 20:9
    // and 4:3, and a fresh shop is opened for each.
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        OpenShop shop(width, height);
        shop.ShowProducts();
        shop.stage.Shoot("shop_products_" + std::to_string(width));
        EXPECT_EQ(shop.stage.TextOf("Products/0/Basic/Amount"), "FREE");
        // This product costs 12000, but its label is expected to stop at 9,999.
        EXPECT_EQ(shop.stage.TextOf("Products/2/Basic/Amount"), "9,999");
        // Tapping the last product before the second shows that the list holds indices and not a
        // running count.
        shop.stage.Tap("Products/3/InApp");
        shop.stage.Tap("Products/1/Basic");

        shop.ShowMemberships(true);
        shop.stage.Shoot("shop_memberships_" + std::to_string(width), 0ms);
        EXPECT_FALSE(shop.stage.IsShown("Products"));
        shop.stage.Tap("Memberships/2/Offer");
        // The 2 comes from the membership page, which reports through the same Product event.
        EXPECT_EQ(shop.bought, (std::vector{3, 1, 2}));
    }
}

TEST(ShopPopupScene, TheBenefitsTurnByThemselvesAndComeRoundAgain) {
    OpenShop shop;
    shop.ShowMemberships(false);

    const auto pages = shop.popup->subscribeProducts->infoView->benefitsListView;
    // With five benefits the last page is 4. It has to be reached first, because a wait for page 0
    // could succeed before a single turn.
    shop.stage.WaitUntil([&] { return pages->GetIndex() == 4; }, 15s);
    shop.stage.WaitUntil([&] { return pages->GetIndex() == 0; }, 4s);
}

TEST(MembershipPopups, TheComparisonTicksWhatEachSideHas) {
    using Line = VipBenefitDescriptionPopup::DescLabel;

    const auto p = MakeShared<VipBenefitDescriptionPopup::Params>();
    p->title = "Prestige membership";
    p->btnOkText = "OK";
    p->freeText = "Free";
    p->prestigeText = "Prestige";
    p->benefitsDatas = Benefits();
    for (const char* text : {"Free to play", "Every piece unlocked", "Unlimited plays", "A gift every day",
                             "Experience +10%", "Gold +10%"}) {
        // The list is empty for the first text alone, so that line gets state 1 and the following
        // five get 0. The free side thus has a tick at the first line and none after it.
        p->freeDescDatas.push_back(MakeShared<Line::ViewData>(text, Line::State(p->freeDescDatas.empty())));
        p->prestigeDescDatas.push_back(MakeShared<Line::ViewData>(text, Line::State::BeneFit));
    }

    PresentStage stage;
    stage.Open("Content/VipBenefitDescriptionPopup", p);
    stage.Shoot("shop_benefits");
    EXPECT_TRUE(stage.IsShown("Free/0/Has"));
    EXPECT_FALSE(stage.IsShown("Free/5/Has"));
    EXPECT_TRUE(stage.IsShown("Member/5/Has"));
}

TEST(MembershipPopups, OffersThatAreNotOnSaleShowButDoNotReact) {
    const auto p = MakeShared<VIPDetailPopup::Params>();
    p->benefitsDatas = Benefits();
    // Nothing here puts the two offers on sale. They must still be listed, with the button
    // disabled and the third place hidden.
    p->purchaseDatas = {{{.price = 30}, "7 days"}, {{.price = 100}, "30 days"}};

    PresentStage stage;
    const auto& popup = stage.Open<VIPDetailPopup>("Content/VIPDetailPopup", p);
    stage.Shoot("shop_membership_detail");
    EXPECT_TRUE(stage.IsShown("Offers/1"));
    EXPECT_FALSE(stage.IsShown("Offers/2"));
    EXPECT_FALSE(popup.purchaseButtons[1]->IsInteractable());
}

}  // namespace
