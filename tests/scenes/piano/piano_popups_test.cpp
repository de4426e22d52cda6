/*
 * Tests the piano popups, the helper that hides a popup behind others, and the gauge of piano
 * counts. SamplePiano makes the data, and OpenEdit and OpenInventory wrap it in parameters and
 * open the popup on a stage. The view data is shared with the popup, so a test can change a piano
 * it has kept and call Refresh to see the effect. Time moves only through the stage, which lets
 * the upgrade test watch an animation step by step.
 */
#include <gmock/gmock.h>

#include "controllers/piano/unmanaged_popup_hanlder.h"
#include "scenes/kit/widgets.h"
#include "screens/labels/piano_gauge.h"
#include "screens/piano/piano_edit_popup.h"
#include "screens/piano/piano_inventory_popup.h"
#include "support/scenes/stage.h"
#include "views/popups/notice_popup.h"

using namespace Program::View::Content::PianoInventory;
using namespace Program::View::Pop;
using namespace Testing;
using Content::PianoEditPopup;
using Content::PianoInventoryPopup;
using Engine::MakeShared;
using Engine::Shared;
using testing::ElementsAre;

namespace {

Shared<PianoViewData> SamplePiano(int grade, bool owned = true) {
    const auto piano = MakeShared<PianoViewData>();
    piano->name = "The Imperial Concert Grand of the Winter Palace";
    piano->available = owned;
    piano->grade = grade;
    // Grades 0, 1 and 2 give levels 1, 5 and 9.
    piano->level = 1 + 4 * grade;
    piano->upgradePrice = 22500;
    piano->upgradeAvailable = [] { return true; };
    piano->achievement = MakeShared<PianoViewData::Achievement>(
        2, "A constellation of one's own", "Gather a thousand stars on the Technical stages of any tour.", 640, 1000);
    // The last two numbers are the bonus and what an upgrade adds to it. Here 12 grows by 3 to 15,
    // while the gold bonus below grows by 0 and keeps its value.
    piano->AppendOptions(MakeShared<PianoViewData::Option>(0, "Score bonus", 12, 3));
    piano->AppendOptions(MakeShared<PianoViewData::Option>(1, "Gold bonus", 1500, 0));
    return piano;
}

PianoEditPopup& OpenEdit(Stage& stage, Shared<PianoViewData> piano) {
    const auto p = MakeShared<PianoEditPopup::Params>();
    p->upgradeText = "Upgrade";
    p->equipText = "Equip";
    p->maxLevelText = "Top level";
    p->conditionText = "How to earn it";
    p->equipBonusText = "When equipped";
    p->emblemLevelText = "Level";
    // One format for each option, in the order in which SamplePiano appends them.
    p->optionFormats = {"+{0}", "+{0} gold"};
    p->viewData = std::move(piano);

    auto& popup = stage.Open<PianoEditPopup>(PianoEditPopup::NAME, p);
    // Goes through the view, which can be reached only once the popup has been opened.
    popup.View()->SetCanEquip(true);
    return popup;
}

PianoInventoryPopup& OpenInventory(Stage& stage) {
    const auto p = MakeShared<PianoInventoryPopup::Params>();
    p->title = "Pianos";
    p->categories = {"Regular", "Special"};
    p->sortTexts = {"All", "Owned", "Not owned"};
    p->levelText = "Level";
    p->equippedText = "Equipped";
    p->viewDatas = MakeShared<PianoViewDatas>();
    // Pianos 3, 7 and 11 are not owned, and the grades repeat as 0, 1, 2. Tests that need a locked
    // card take number 3.
    for (int index = 0; index < 12; ++index) p->viewDatas->Add(SamplePiano(index % 3, index % 4 != 3));

    auto& popup = stage.Open<PianoInventoryPopup>(PianoInventoryPopup::NAME, p);
    popup.View()->SetCategoryInfo(0, 7, 10, true);
    popup.View()->SetCategoryInfo(1, 0, 0, true);
    popup.ResetViewDatas();
    return popup;
}

TEST(PianoPopups, AnUpgradeCountsUpThenLevelsUpAndEndsOnce) {
    Stage stage;
    PianoEditPopup& popup = OpenEdit(stage, SamplePiano(0));
    PianoEditView& view = *popup.View();

    // Begins with the bonus before the upgrade. Values, the level callback and the end all go into
    // this one list, so their order can be checked together.
    std::vector<std::string> seen{view.GetOption(0)->Bonus()};
    const auto done = [&] {
        seen.emplace_back("done");
        popup.Refresh();
    };
    view.PlayUpgrade([&] { seen.emplace_back("level"); }, done);
    // Going back while the upgrade plays must not close the popup.
    popup.OnBack();
    ASSERT_TRUE(popup.IsOpened());

    while (seen.back() != "level") {
        EXPECT_EQ(view.GetOption(1)->Bonus(), "+1,500 gold");
        // A value is noted only when it differs from the last, because the count stays on one
        // number for several steps.
        if (seen.back() != view.GetOption(0)->Bonus()) seen.push_back(view.GetOption(0)->Bonus());
        ASSERT_EQ(view.GetUpgradeState(), PianoEditView::UpgradeState::Playing);
        // The level callback is raised from within a step. That puts "level" at the end of the
        // list and stops the loop.
        stage.Step();
    }
    EXPECT_EQ(view.GetOption(1)->Bonus(), "");

    stage.Run(1s);
    // The count goes from 12 to 15 in ones, then come the level and a single end. A second "done"
    // within the extra second would make this fail.
    EXPECT_THAT(seen, ElementsAre("+12", "+13", "+14", "+15", "level", "done"));
    EXPECT_TRUE(stage.CanTap("Buttons/Upgrade"));
}

TEST(PianoPopups, TheEditViewOffersOnlyWhatCanBeDone) {
    Stage stage(1024, 768);
    // The test keeps its own reference, so the changes further down reach the piano that the popup
    // is showing.
    const auto piano = SamplePiano(2);
    // With no price and no upgrade on offer, the view shows its top level text in place of the
    // button.
    piano->upgradePrice = PianoViewData::NO_PRICE;
    piano->upgradeAvailable = [] { return false; };
    PianoEditPopup& popup = OpenEdit(stage, piano);
    stage.Shoot("piano_edit_top_level");
    EXPECT_TRUE(stage.IsShown("TopLevel") && stage.CanTap("Equip"));
    EXPECT_FALSE(stage.IsShown("Buttons/Upgrade"));
    EXPECT_TRUE(stage.IsShown("Stage/Emblem/Level"));
    EXPECT_FALSE(stage.IsShown("Stage/Lock"));

    // Not owned, it has no level to show, as its card has none.
    piano->available = false;
    piano->level = -1;
    // Takes away the second option, so Option1 must vanish on the refresh and not keep its old
    // text.
    piano->options.pop_back();
    popup.Refresh();
    for (const char* hidden : {"Equip", "Try", "TopLevel", "Option1", "Stage/Emblem/Level"}) {
        EXPECT_FALSE(stage.IsShown(hidden)) << hidden;
    }
    EXPECT_TRUE(stage.IsShown("Stage/Lock"));
    stage.Shoot("piano_edit_not_owned");
}

TEST(PianoPopups, RecycledCardsKeepNothingOfTheirLastPiano) {
    Stage stage(2400, 1080);
    PianoInventoryView& view = *OpenInventory(stage).View();
    stage.Shoot("piano_inventory_wide");
    EXPECT_TRUE(stage.IsShown("0/Marks/Equipped"));

    std::vector<int> raised;
    // Both events write to one list, so the final check covers their order as well as their
    // arguments.
    const auto note = [&](int, const Engine::Value& index) { raised.push_back(index.As<int>()); };
    view.BindEvent(PianoInventoryView::Event::Piano, note);
    view.BindEvent(PianoInventoryView::Event::Sort, note);

    view.SetFocus(9, /*anim=*/true);
    stage.Run(1100ms);
    // The path names no card, so the mark must be missing from all that are on show. Card 0 had
    // it, and whichever piano took over that card must not inherit it.
    EXPECT_FALSE(stage.IsShown("Marks/Equipped"));
    stage.Tap("9/Card");
    for (int click = 0; click < 3; ++click) stage.Tap("Sort");
    // First the tapped piano, then the sort index, which starts at 0, steps through the three sort
    // texts and wraps round to 0.
    EXPECT_THAT(raised, ElementsAre(9, 1, 2, 0));
}

TEST(PianoPopups, ALockedCardWithoutItsPictureShowsAStandIn) {
    Stage stage(2400, 1080);
    OpenInventory(stage);
    stage.Step();
    EXPECT_TRUE(stage.IsShown("3/Locked/StandIn"));
}

TEST(PianoPopups, TheEditViewOfAPianoWithoutItsPictureShowsAStandIn) {
    Stage stage;
    PianoEditPopup& popup = OpenEdit(stage, SamplePiano(1));
    // The picture is removed after opening, so the view has to react to the change on its next
    // step.
    popup.View()->Info()->Piano()->SetPianoIcon(nullptr);
    stage.Step();
    EXPECT_TRUE(stage.IsShown("Picture/StandIn"));
}

TEST(PianoPopups, TheHiderKeepsItsPopupAwayUntilTheLastOtherHasClosed) {
    Stage stage;
    Popup& held = OpenInventory(stage);
    Program::Presents::Helper::UnmanagedPopupHanlder hider(held);
    const auto openNotice = [&] { return &stage.Open("NoticePopup1Btn", MakeShared<NoticePopup::Params>()); };

    Popup* first = openNotice();
    Popup* second = openNotice();
    first->Release();
    // One notice is still open, so closing the other must not bring the popup back yet.
    EXPECT_FALSE(held.IsVisibled());
    second->Release();
    EXPECT_TRUE(held.IsVisibled());

    // Once disposed of, the helper no longer reacts, and a new notice leaves the popup visible.
    hider.Dispose();
    openNotice();
    EXPECT_TRUE(held.IsVisibled());
}

TEST(PianoGauge, FillsByItsCountAndIsFullWhenNothingIsNeeded) {
    Stage stage;
    auto& gauge = *stage
                       .Build([](Engine::Builder root) {
                           auto& made = root.Add<Program::View::Common::PianoGauge>();
                           made.gauge = root.Child("Gauge").Add<Ext::Quelt3D::UI::Gauge>();
                           made.currentMax = Kit::CurrentOfMax(root.Child("Count"));
                       })
                       .Get<Program::View::Common::PianoGauge>();

    gauge.SetGaugeValues(3.9f, 12);
    // 3.9 of 12 is 0.325. The gauge uses the exact fraction, while the count beside it drops the
    // decimals and reads 3.
    EXPECT_FLOAT_EQ(gauge.GaugeValue(), 0.325f);
    EXPECT_EQ(stage.TextOf("Count/Current"), "3");
    // Nothing needed counts as complete, so the gauge shows 1 and does not divide by zero.
    gauge.SetGaugeValues(5, 0);
    EXPECT_EQ(gauge.GaugeValue(), 1);
}

}  // namespace
