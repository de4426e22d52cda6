/*
 * Drives the composer collection through taps, drags and direct calls to the page, then checks
 * events, scroll positions, counts and visibility. CollectionScreen loads the view, records the
 * page's events in raised and passes the scroll view's target back to the page, a link on which
 * the drag test depends. Data is changed in the page's own view data and reaches the screen
 * through a refresh, as Preview does.
 */
#include <gtest/gtest.h>

#include "platform/engine/graphics/group_alpha.h"
#include "screens/collection/collection_play_view.h"
#include "screens/collection/composer_page.h"
#include "screens/collection/main_scroll_view.h"
#include "support/scenes/composer_samples.h"
#include "support/scenes/stage.h"
#include "toolkit/graphics/simple_gauge.h"

namespace Testing {
namespace {

using namespace Program::View::Content::CollectionPlay::ComposerPageUnit;
using Program::View::Content::CollectionPlayView;
using Program::View::Content::CollectionPlay::ComposerPage;
using Event = ComposerPage::Event;
using Raised = std::vector<std::pair<Event, int>>;

/// The first composer has eight pieces, the third none, and the others two.
struct CollectionScreen : Stage {
    explicit CollectionScreen(int composers = 6, int width = 1280, int height = 720) : Stage(width, height) {
        for (const Event event :
             {Event::SelectComposer, Event::SelectMusic, Event::SelectSpeaker, Event::ComposerStat, Event::Category}) {
            // The event is captured by value because the loop variable is gone by the time a
            // handler runs. The handler also holds this, so the screen must stay where it was
            // built.
            page.BindEvent(event,
                           [this, event](int, const Engine::Value& at) { raised.emplace_back(event, at.As<int>()); });
        }
        // Hands the index towards which a scroll starts moving to the page; the drag test reads it
        // back through SelectedComposer().
        page.mainScrollView->onBeginToScroll = [this](int index) { page.SelectComposer(index, true); };

        ComposerPage::Composers::Records records;
        for (int nth = 0; nth < composers; ++nth) {
            records.push_back(SampleComposer<ComposerViewData, MusicViewData>(nth, nth == 0 ? 8 : nth == 2 ? 0 : 2));
        }
        page.RebuildComposers(records);
        page.SetSelectedCategory(1);
        Run(400ms);
    }

    // MarkPlaying changes the data alone, so the view is refreshed afterwards to show the mark.
    void Preview(int index) {
        page.ComposerViewDatas().MarkPlaying(1, index);
        page.mainScrollView->Refresh();
    }

    // Initialised after the Stage base, which does the loading, and before the constructor body,
    // which already uses it.
    ComposerPage& page = *Load<CollectionPlayView>("CollectionPlay").composerPage;
    Raised raised;
};

TEST(CollectionScene, IsDrawnOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        CollectionScreen screen(width == 1024 ? 20 : 6, width, height);
        // Composer 1 on the widest screen has a neighbour on either side, and the one on its right
        // has no pieces.
        screen.page.SetActiveComposer(width == 2400 ? 1 : 0, false);
        screen.Preview(1);
        screen.Shoot("collection_" + std::to_string(width));
    }
}

TEST(CollectionScene, RecycledCardsAndPortraitsReportTheirOwnIndexes) {
    CollectionScreen screen(20);
    screen.page.SetActiveComposer(19, false);
    screen.Step(2);

    // A reused cell that kept an old index would report it here. Composer 19 has two pieces, so 0
    // and 1 are its valid piece indexes.
    for (const char* path : {"Strip/18/Portrait", "Cards/19/Musics/1/Piece", "Cards/19/Musics/0/Speaker",
                             "Cards/19/Face/Composer", "Tabs/Technical"}) {
        screen.Tap(path);
    }
    EXPECT_EQ(screen.raised, (Raised{{Event::SelectComposer, 18},
                                     {Event::SelectMusic, 1},
                                     {Event::SelectSpeaker, 0},
                                     {Event::ComposerStat, 19},
                                     {Event::Category, 2}}));
    // The tap on portrait 18 raised an event but moved nothing: 19 is still selected, which is
    // also why its card could be tapped afterwards.
    EXPECT_TRUE(screen.IsShown("Strip/19/Selection"));
    // A neighbour's panel fades towards a quarter as its face fades away.
    const MainCellView& neighbour = screen.Get<MainCellView>("Cards/18");
    EXPECT_LT(neighbour.canvasGroup2->Alpha(), 0.5f);
    // For example, a face alpha of 0.4 gives 0.25 + 0.75 × 0.4 = 0.55 for the panel, and a face
    // that is gone leaves 0.25.
    EXPECT_NEAR(neighbour.canvasGroup->Alpha(), 0.25f + 0.75f * neighbour.canvasGroup2->Alpha(), 1e-4f);
}

TEST(CollectionScene, ADragAcrossThePiecesTurnsTheCardAndOneAlongThemScrollsThem) {
    CollectionScreen screen;
    const auto& pieces = screen.Get<MusicListView>("Cards/0/Musics");

    // An upright drag scrolls the pieces and leaves the card alone; the sideways one below turns
    // the card.
    screen.Drag("Cards/0/Musics", {0, 120});
    EXPECT_GT(pieces.Position(), 50);
    EXPECT_EQ(screen.page.SelectedComposer(), 0);

    screen.Drag("Cards/0/Musics", {-600, 0});
    EXPECT_EQ(screen.page.SelectedComposer(), 1);
    // Turning the card by a drag goes through onBeginToScroll, so no SelectComposer event is
    // raised, and no piece counts as tapped.
    EXPECT_EQ(screen.raised, Raised());
}

TEST(CollectionScene, TheListGlidesToThePreviewButJumpsAfterAReloadOrWhileHidden) {
    CollectionScreen screen;
    // Looks the list up afresh at each use, so no reference is held across ResetViews or hiding.
    const auto pieces = [&]() -> MusicListView& { return screen.Get<MusicListView>("Cards/0/Musics"); };

    screen.Preview(3);
    screen.Run(100ms);
    // Read 100 ms into the glide, so it must lie strictly between the start and the resting place.
    const float onTheWay = pieces().Position();
    screen.Run(500ms);
    const float centred = pieces().Position();
    EXPECT_GT(onTheWay, 0);
    EXPECT_LT(onTheWay, centred);
    EXPECT_TRUE(screen.Get<MusicButton>("Cards/0/Musics/3").PlaySpeaker());

    screen.page.ResetViews();
    // No time runs between the reset and this check, so a glide would still be on its way; only a
    // jump passes.
    EXPECT_NEAR(pieces().Position(), centred, 0.5);

    screen.page.SetVisible(false);
    screen.Preview(4);
    screen.page.SetVisible(true);
    // Piece 4 comes right after piece 3, and one piece further means 100 more. Again no time has
    // run since the page was shown.
    EXPECT_NEAR(pieces().Position(), centred + 100, 0.5);
}

TEST(CollectionScene, ALockedPieceLosesItsStarsAndMarkAndIsNotCounted) {
    CollectionScreen screen;
    EXPECT_EQ(screen.TextOf("Cards/0/Count"), "6");
    EXPECT_TRUE(screen.IsShown("Cards/0/Musics/0/AllCombo/Shine"));

    // Locks the first piece in the data. It was one of the six counted, so the count falls to 5
    // after the refresh.
    screen.page.ComposerViewDatas()[0]->musicViewDatas[1]->Item(0)->state = MusicButton::State::Locked;
    screen.page.mainScrollView->Refresh();
    EXPECT_EQ(screen.TextOf("Cards/0/Count"), "5");
    EXPECT_FALSE(screen.IsShown("Cards/0/Musics/0/AllCombo"));
    EXPECT_FALSE(screen.IsShown("Cards/0/Musics/0/Stars"));
    EXPECT_TRUE(screen.IsShown("Cards/0/Musics/0/LockedLevel"));
    // Locked does not mean disabled: the piece can still be tapped.
    EXPECT_TRUE(screen.CanTap("Cards/0/Musics/0/Piece"));

    screen.page.SetActiveComposer(2, false);
    // With no pieces there is no total to divide by, and the gauge must read 0.
    EXPECT_EQ(screen.Get<MainCellView>("Cards/2").gauge->Value(), 0);
    EXPECT_FALSE(screen.IsShown("Cards/2/Musics/Piece"));
    screen.Shoot("collection_empty");
}

}  // namespace

}  // namespace Testing
