/*
 * Checks the popups that sell and confirm tour packs and passes: what they print, which parts they
 * hide and which event a tap raises. Each case builds its params, opens the popup on the fixture's
 * stage and reads nodes by path. Where taps matter, Record is called between opening and tapping
 * and collects the event numbers in one list, so both the order and the count of events are
 * checked together.
 */
#include <gtest/gtest.h>

#include "screens/shop/benefits_priced_popup.h"
#include "screens/shop/passes/benefits_popup.h"
#include "screens/shop/passes/tour_pack_overview_popup.h"
#include "screens/shop/passes/tour_pass_popup.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/present_stage.h"

using namespace Testing;
using namespace Program::View::Pop::Content;
using namespace Program::View::Content::Lobby::SelectTourPageUnit;
using Engine::MakeShared;
using Program::View::Content::Shop::BenefitsLabel;
using Program::View::Pop::BenefitsPricedPopup;

namespace {

class PackPopups : public testing::Test {
protected:
    // Binds one shared handler to each of the kinds passed in, by folding over the pack. The
    // handler keeps the number it is given, so expectations compare plain integers.
    template <class Popup>
    void Record(Popup& popup, auto... kinds) {
        (popup.BindEvent(kinds, [this](int event, const auto&) { events.push_back(event); }), ...);
    }

    PresentStage stage;
    std::vector<int> events;
};

TEST_F(PackPopups, TheOverviewRaisesEachWayToUnlockOnceHoweverOftenItIsRefreshed) {
    using enum TourPackOverviewPopup::Event;

    const auto p = MakeShared<TourPackOverviewPopup::Params>();
    p->title = "An Evening at the Salon";
    p->tourLabelData = {.isOpend = true, .packImage = CdnPicture("tourpack/salon")};
    p->tourPackPurchaseButtonData = {{.price = 100}, "Buy this pack"};
    p->subscribeButtonText = "Join Prestige";
    p->tourPackInfoViewDatas = MakeShared<TourPackMusicInfoViewDatas>();
    // Eight pieces give the list of the overview some length.
    for (int piece = 0; piece < 8; ++piece) {
        p->tourPackInfoViewDatas->Add(MakeShared<TourPackMusicInfoViewData>("Ludwig van Beethoven", "Für Elise"));
    }

    auto& popup = stage.Open<TourPackOverviewPopup>("Content/TourPackOverviewPopup", p);
    Record(popup, TourPack, VIP);
    // Opening has already set the popup up, so this second pass would double the button handlers
    // if they were added again. The list would then read 1, 1, 0, 0.
    popup.Refresh();
    stage.Shoot("pack_overview");
    stage.Tap("Subscribe");
    stage.Tap("Purchase");
    // Subscribe raises VIP, which is 1, and Purchase raises TourPack, which is 0. Tapping in this
    // order keeps the two apart.
    EXPECT_EQ(events, (std::vector{1, 0}));
}

TEST_F(PackPopups, TheQuestionMakesRoomForTheBenefits) {
    const auto p = MakeShared<BenefitsPricedPopup::Params>();
    p->title = "Buy this pack";
    p->message = "Every stage is unlocked,\nand costs no Music Points.";
    p->btnOkText = "Buy";
    p->btnCancelText = "Cancel";
    p->price = 100;
    // No text is passed here, so the labels checked below get their wording from the type alone.
    p->benefitViewDatas = {MakeShared<BenefitsLabel::Data>(BenefitsLabel::Type::TourUnlock),
                           MakeShared<BenefitsLabel::Data>(BenefitsLabel::Type::UnlimitedMusicPoints)};
    const auto& popup = stage.Open("BenefitsPricedPopup2Btn", p);
    stage.Shoot("pack_question");
    // The benefits need space below the message, so the panel has to be taller than this bound.
    // The exact height is left open.
    EXPECT_GT(popup.ContentsBaseTransform()->Size().y, 380);
    EXPECT_EQ(stage.TextOf("Benefits/0/Names"), "Every stage\nunlocked");
    // A pack frees only its own pieces: the Music Points of every other play are still spent.
    EXPECT_EQ(stage.TextOf("Benefits/1/Names"), "Its pieces\nplay free");
}

TEST_F(PackPopups, TheRewardHidesTheLabelsThatAreLeftOver) {
    const auto p = MakeShared<BenefitsPopup::Params>();
    p->title = "Purchased";
    p->message = "Thank you.";
    p->btnOkText = "OK";
    p->tourPackData = {.isOpend = true, .packImage = CdnPicture("tourpack/encores")};
    // A single benefit, this time with its own text, leaves the second label without data.
    p->viewDatas = {MakeShared<BenefitsLabel::Data>(BenefitsLabel::Type::TourUnlock, "Every stage\nunlocked")};
    // Refreshing once more must not bring the spare label back.
    stage.Open("Content/BenefitsPopup", p).Refresh();
    stage.Shoot("pack_reward", 1s);
    EXPECT_TRUE(stage.IsShown("Benefits/0"));
    EXPECT_FALSE(stage.IsShown("Benefits/1"));
}

TEST_F(PackPopups, EachPassRaisesItsOwnEvent) {
    using Pass = TourPass::TourPassViewData;

    const auto p = MakeShared<TourPassPopup::Params>();
    p->title = "Tour passes";
    p->msg = "Choose how to continue the tour.";
    // A pass has a common part with its names and a second part for its kind: normalData holds a
    // price in points, vipData a term and a price in currency.
    p->normalPassData = MakeShared<Pass>(Pass::PassType::Normal, true, "Pack pass", "One pack", "Yours to keep.");
    p->normalPassData->normalData = MakeShared<Pass::NormalPassData>(nullptr, "", "", 12000);
    p->vipPassData = MakeShared<Pass>(Pass::PassType::VIP, true, "Prestige", "Every pack", "While you are a member.");
    p->vipPassData->vipData =
        MakeShared<Pass::VIPPassData>("30 days", "Every tour", "unlocked", "Unlimited", "Music Points", "USD", "9.99");

    auto& popup = stage.Open<TourPassPopup>("Content/TourPassPopup", p);
    Record(popup, TourPassPopup::Event::ClickNormalPass, TourPassPopup::Event::ClickVipPass);
    // As with the overview, a repeated refresh must not make a tap count twice.
    popup.Refresh();
    stage.Shoot("pack_passes");
    // The price is given as the number 12000 and the popup adds the thousands separator.
    EXPECT_EQ(stage.TextOf("Normal/Amount"), "12,000");
    stage.Tap("Member");
    stage.Tap("Normal");
    // The member pass is tapped first, so its 1 comes before the 0 of the normal pass.
    EXPECT_EQ(events, (std::vector{1, 0}));
}

}  // namespace
