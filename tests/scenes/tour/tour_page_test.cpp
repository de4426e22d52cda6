/*
 * Runs the tour page on a test stage and checks its cards, progress strip, arrows and events. Pack
 * makes the stage data, TourScreen gives it to the loaded view and lets it settle for 400 ms, and
 * the tests then turn, drag or tap and look the results up by node path. The events bound here
 * land in one list in the order they were raised, so a test can also prove that a tap raised
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/engine/graphics/group_alpha.h"
#include "screens/tour/tour_main_page.h"
#include "screens/tour/tour_play_view.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/stage.h"

namespace Testing {
namespace {

using namespace Program::View::Content::TourPlay::TourPlayUnit;
using Engine::MakeShared;
using Engine::Shared;
using Engine::Value;
using Program::View::Content::TourPlayView;
using Program::View::Content::TourPlay::TourMainPage;
using Event = TourMainPage::Event;
using Card = TourCellView::State;
using Step = StageProgressButton::State;

/// The stages before `reached` are cleared, and those after it locked.
Shared<TourPageViewDatas> Pack(int count, int reached) {
    using Operator = TourConditionObject::Operator;
    using Reward = TourRewardObject::RewardType;

    // With count 6 and reached 2, stages 0 and 1 are cleared, 2 is the challenge and 3 to 5 are
    // locked.
    const auto stages = MakeShared<TourPageViewDatas>();
    for (int index = 0; index < count; ++index) {
        const bool cleared = index < reached;
        const auto stage = MakeShared<TourPageViewData>();
        stage->index = index;
        stage->stage = index + 1;
        stage->cellState = cleared ? Card::Cleared : index == reached ? Card::Challenge : Card::Locked;
        stage->progressState = cleared ? Step::Cleared : index == reached ? Step::Challenge : Step::Locked;
        stage->diffucultType = StageProgressButton::DiffType::Normal;
        stage->hasPianoReward = index == count - 1;
        stage->large = CdnPicture("composer/beethoven");
        stage->small = CdnPicture("composer/small/beethoven");
        stage->name = "Ludwig van Beethoven";
        stage->statPoint = 12;
        // The challenge stage gets 3 here just like the cleared ones, yet its card is expected to
        // show no collected stars.
        stage->musicViewData = {index % 2 ? "In the Hall of the Mountain King, from Peer Gynt" : "Für Elise", 4, false,
                                index <= reached ? 3u : 0u};
        stage->missions = {{"Miss 12 notes at most", Operator::Less, "", cleared}};
        // Stage 0 keeps a single mission, so the second mission row of its card has nothing to
        // show.
        if (index > 0) stage->AppendMissions({"Score 550,000", Operator::Greater, "", cleared});
        stage->rewards = {{Reward::Gold, nullptr, "+1,500"}, {Reward::Jewel, nullptr, "+10"}};
        stages->Add(stage);
    }
    stages->SetSelectedIndex(reached);
    // This is -1 when `reached` is 0, as no stage is cleared then.
    stages->SetLastClearedIndex(reached - 1);
    stages->SetUnlockCondString("Clear Easy, Normal and Technical first");
    return stages;
}

// The members at the end are initialised after the Stage base and before the constructor body, in
// declared order: `page` comes from `view`, and `cards` from `page`. The body can therefore use
// them, but reordering them would bind a reference through one that is not yet set.
struct TourScreen : Stage {
    explicit TourScreen(Shared<TourPageViewDatas> stages, int width = 1280, int height = 720) : Stage(width, height) {
        cards.conditionTitle = "Mission";
        cards.rewardTitle = "Reward";
        cards.composerStatText = "Level";
        cards.buttonText = "Play";
        cards.unlockButtonText = "Unlock";
        cards.unlockPackConditionText = "Tour pass";
        cards.onBeginToScroll = [this](int index) { page.SelectStageProgress(index, true); };
        for (const Event event : {Event::SelectStage, Event::SelectProgress, Event::ComposerStat}) {
            // The event is captured by value because the loop variable is gone by the time the
            // page raises it.
            page.BindEvent(event, [this, event](int, const Value& at) { raised.emplace_back(event, at.As<int>()); });
        }

        view.SetTitle("First Recital");
        page.SetSelectedCategory(TourMainPage::Category::Normal);
        page.currentMax->SetCurrent("16");
        page.currentMax->SetMax("30");
        view.ResetViewDatas(std::move(stages));
        Run(400ms);
    }

    // Turns the page without a touch and waits for the movement, so that expectations see the
    // settled state.
    void TurnTo(int index) {
        page.SetActiveStageProgress(index, true);
        Run(400ms);
    }

    TourCellView& CardAt(int index) { return Get<TourCellView>("Cards/" + std::to_string(index)); }

    TourPlayView& view = Load<TourPlayView>("TourPlay");
    TourMainPage& page = *view.MainPage();
    TourScrollView& cards = *page.tourScrollView;
    std::vector<std::pair<Event, int>> raised;
};

TEST(TourPage, CardsFollowTheirStageThroughRecycling) {
    TourScreen screen(Pack(6, 2));
    screen.Shoot("tour_challenge");
    // Stage 2 is still the challenge, so its stars stay empty whatever its data says.
    EXPECT_EQ(screen.CardAt(2).stars->Collected(), 0u);
    EXPECT_EQ(screen.CardAt(2).canvasGroup->Alpha(), 1);
    EXPECT_LT(screen.CardAt(3).canvasGroup2->Alpha(), 0.1f);
    EXPECT_NEAR(screen.CardAt(3).canvasGroup->Alpha(), 0.25f, 0.05f) << "a neighbour keeps a quarter of its panel";

    screen.TurnTo(5);
    screen.Shoot("tour_locked");
    EXPECT_FALSE(screen.CardAt(5).button->Interactable());
    EXPECT_FALSE(screen.page.arrowR->IsShown());

    // Turning from the last stage to the first makes the cards show other stages, so what a card
    // displayed before must not linger on it.
    screen.TurnTo(0);
    screen.Shoot("tour_cleared");
    EXPECT_EQ(screen.CardAt(0).stars->Collected(), 3u);
    EXPECT_FALSE(screen.IsShown("Cards/0/Mission/Row1"));
    EXPECT_FALSE(screen.page.arrowL->IsShown());

    // Dragging to the left brings in the next card, number 1, which the taps below rely on.
    screen.Drag("Cards/0/Face/Composer", {-300, 0});
    screen.Run(400ms);
    screen.Tap("Cards/1/Play");
    screen.Tap("Cards/1/Face/Composer");
    // Stage 1 is already selected, so this tap must add nothing to the list, while the tap on
    // stage 4 must.
    screen.Tap("Progress/1/Stage");
    screen.Tap("Progress/4/Stage");
    EXPECT_EQ(screen.raised, (std::vector<std::pair<Event, int>>{
                                 {Event::SelectStage, 1}, {Event::ComposerStat, 1}, {Event::SelectProgress, 4}}));
}

TEST(TourPage, TheStripMovesOnlyToBringTheSelectionIntoView) {
    TourScreen screen(Pack(20, 3));
    StageProgressListView& strip = *screen.page.stageProgressListView;
    const float step = strip.selectedStage->FXSize().x;
    const auto startOf = [&](int index) { return strip.scroller->PositionOf(index); };
    EXPECT_EQ(strip.Position(), 0);

    screen.TurnTo(12);
    screen.Shoot("tour_long_pack");
    // The right edge of the strip stops two steps past the start of stage 12, which keeps stage 13
    // in view as well.
    EXPECT_NEAR(strip.Position() + strip.scroller->ViewLength(), startOf(12) + 2 * step, 0.5f);
    EXPECT_EQ(strip.selectedStage->Selected()->dataIndex, 12);

    screen.TurnTo(19);
    // The last stage has no follower to make room for, so the strip stops at the end of its range.
    EXPECT_NEAR(strip.Position(), strip.GetScrollSize(), 0.5f);

    screen.TurnTo(4);
    // Moving back leaves one earlier stage in view: selecting 4 puts the start of 3 at the left
    // edge.
    EXPECT_NEAR(strip.Position(), startOf(3), 0.5f);
    screen.TurnTo(6);
    // Stage 6 is already in view from there, so the strip must not move at all.
    EXPECT_NEAR(strip.Position(), startOf(3), 0.5f);
}

TEST(TourPage, APackThatIsNotBoughtOffersToUnlock) {
    const Shared<TourPageViewDatas> stages = Pack(1, 0);
    // Pack(1, 0) made the only stage a challenge. Its states are replaced before the screen is
    // built, because the view gets its data in the constructor.
    stages->Item(0)->cellState = Card::Unlockable;
    stages->Item(0)->progressState = Step::Unlockable;
    stages->Item(0)->lockedType = TourCellView::LockedType::RequirePurchase;
    stages->SetUnlockCondString("Unlock this pack to play");

    TourScreen screen(stages, 1024, 768);
    screen.Shoot("tour_unlockable_tablet");
    EXPECT_TRUE(screen.IsShown("Cards/0/Play/Unlock"));
    screen.Tap("Cards/0/Play");
    EXPECT_EQ(screen.raised.size(), 1u);
}

TEST(TourPage, NeighboursCannotBePressedOnAWideScreen) {
    TourScreen screen(Pack(6, 2), 2400, 1080);
    screen.Shoot("tour_wide");
    EXPECT_TRUE(screen.CanTap("Cards/2/Play"));
    // The cards on either side of the selected one must ignore touches, both on the play button
    // and on the face.
    EXPECT_FALSE(screen.CanTap("Cards/1/Play"));
    EXPECT_FALSE(screen.CanTap("Cards/3/Face/Composer"));
}

}  // namespace
}  // namespace Testing
