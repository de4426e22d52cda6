/*
 * Tests the league selection screen and the pager that can feed its cards. LeagueScreen loads the
 * real view, fills it with three composers and opens on the second of them, so most checks start
 * from card 1 and category 2. The tests then read texts and visibility by node path, or tap and
 * ask the scroll view where it stands. The pager test builds a small pager of its own and borrows
 * only a label from the loaded screen.
 */
#include <gtest/gtest.h>

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/text/text.h"
#include "screens/league/league_page_scroller.h"
#include "screens/league/league_play_view.h"
#include "screens/league/league_select_page.h"
#include "support/scenes/composer_samples.h"
#include "support/scenes/stage.h"
#include "toolkit/input/drag_snap.h"

namespace Testing {
namespace {

using namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit;
using Engine::MakeShared;
using Program::View::Content::LeaguePlayView;
using Program::View::Content::LeaguePlay::LeagueSelectPage;

// A stage that is ready to be looked at once constructed. The base class sets up the stage first,
// then the page member loads the view, and only then does the constructor body fill it.
struct LeagueScreen : Stage {
    explicit LeagueScreen(int width = 1280, int height = 720) : Stage(width, height) {
        const auto composers = MakeShared<LeagueComposerViewDatas>();
        const auto menus = MakeShared<MenuViewDatas>();
        for (int nth = 0; nth < 3; ++nth) {
            const auto composer = SampleComposer<LeagueComposerViewData, LeagueMusicViewData>(nth, 4);
            composer->timerFormat = "{1:00}:{2:00}:{3:00}";
            composer->timerData.baseTime = 41'234;
            composer->tierGradeText = "Grand Master III";
            composers->Add(composer);
            // The last two figures fall from tab to tab: 1, 4, 7 and 1'204'310, 602'155, 401'436,
            // the division being a whole-number one.
            menus->Add(MakeShared<MenuViewData>(MenuViewData{CdnPicture("composer/banner/beethoven"), composer->name,
                                                             3 * nth + 1, 1'204'310 / (nth + 1)}));

            for (int index = 0; index < 4; ++index) {
                // The list hands out its items as a base type. The cast holds because
                // SampleComposer was told above to make its pieces as LeagueMusicViewData.
                auto& music = static_cast<LeagueMusicViewData&>(*composer->musicViewDatas[2]->Item(index));
                music.highestUserCount = 3;
                // Only piece 1 is in rotation and only piece 0 has a score, so a test can compare
                // a piece that has the mark with one that lacks it.
                music.isRotation = index == 1;
                music.myScoreTitle = "My score";
                music.myScore = index == 0 ? "1,204,310" : "0";
            }
        }

        // Chosen before the data is handed over, so the page opens on composer 1. The arrow test
        // counts its steps from there.
        composers->SetSelectedIndex(1);
        page.ResetComposerViewDatas(composers);
        page.ResetMenuViewDatas(menus);
        page.PlayMusic(2, 0);
        // Category 2 is the one whose pieces were given scores above.
        page.SetSelectedCategory(2);
        Run(400ms);
    }

    LeagueSelectPage& page = *Load<LeaguePlayView>("LeaguePlay").selectPage;
};

// Three pages are given only two composers, so the last page has no record to show.
TEST(LeagueScene, APagerFillsOnlyThePagesWithARecordAndRelaysTheirEvents) {
    LeagueScreen screen;
    // The pages all borrow one label, so it ends up as the last of them leaves it.
    LeagueMainLabel& label = *screen.page.GetNode().GetInChildren<LeagueMainLabel>();
    Engine::Ref<LeaguePageScroller> pager;
    screen.Build([&](Engine::Builder root) {
        pager = root.Add<LeaguePageScroller>();
        pager->categories = root.Add<Program::View::Common::PlayCategoryHolder>();
        pager->scrollRect = root.Add<Engine::ScrollView>();
        pager->pageDragSnap = root.Add<Ext::Quelt3D::UI::DragSnap>();
        pager->holder = root.Add<Program::View::Common::BasePageHolder>();
        for (int count = 0; count < 3; ++count) {
            auto& page = root.Child("Page").Add<ComposerLeaguePage>();
            page.mainLabel = label;
            // The three pages get the same local index, which the lookups further down rely on.
            page.SetLocalIndex(7);
            pager->holder->pages.emplace_back(page);
        }
    });

    const auto composers = MakeShared<LeagueComposerViewDatas>();
    for (int nth : {0, 1}) composers->Add(SampleComposer<LeagueComposerViewData, LeagueMusicViewData>(nth, 2));
    composers->Item(1)->tierGradeText = "Novice";
    pager->ResetComposerViewDatas(composers, false);
    // Page 1 is the last one with a record, so its text is what remains. Had page 2 written to the
    // label as well, "Novice" would be gone.
    EXPECT_EQ(label.leagueInfoLabel->tierGradeText->GetText(), "Novice");
    // Index 7 was given to the pages and resolves to page 2. Index 9 was given to none of them and
    // falls back to 0.
    EXPECT_EQ(pager->LocalToPageAtIndex(7), 2);
    EXPECT_EQ(pager->LocalToPageAtIndex(9), 0);

    // Starts at a value that no composer has, so an event that never arrives cannot pass for a
    // right one.
    int composer = -1;
    pager->BindEvent(LeaguePageScroller::Event::SelectComposer,
                     [&](int, const Engine::Value& index) { composer = index.As<int>(); });
    // Calls the label's callback directly, in place of a click. It has to pass through a page and
    // the pager to come out as SelectComposer.
    label.onClickComposerInfo(1);
    EXPECT_EQ(composer, 1);
}

TEST(LeagueScene, ShowsScoresInPlaceOfStarsOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        LeagueScreen screen(width, height);
        screen.Shoot("league_select_" + std::to_string(width));

        EXPECT_EQ(screen.TextOf("Cards/1/Musics/0/Score/Value"), "1,204,310");
        EXPECT_FALSE(screen.IsShown("Cards/1/Musics/0/Rotation"));
        EXPECT_TRUE(screen.IsShown("Cards/1/Musics/1/Rotation"));
        // Tab 1 belongs to the selected composer, and only there is the line shown. The captions
        // below must be visible on a tab that is not selected too.
        EXPECT_FALSE(screen.IsShown("Menu/Tab0/Standing/Line"));
        EXPECT_TRUE(screen.IsShown("Menu/Tab1/Standing/Line"));
        for (const char* caption : {"RankCaption", "ScoreCaption"}) {
            EXPECT_TRUE(screen.IsShown(std::string("Menu/Tab0/Standing/") + caption)) << caption;
        }
    }
}

TEST(LeagueScene, ArrowsAndTabsTurnTheCardsAtOnceAndStopAtTheEnds) {
    LeagueScreen screen;
    // Each tap is paired with the card it must end on, starting from card 1. The second Next stays
    // on 2 and Previous stays on 0, which covers both ends, and the tab jumps from 2 to 0 in one
    // go.
    const std::pair<const char*, int> taps[]{
        {"Cards/Next", 2}, {"Cards/Next", 2}, {"Menu/Tab0", 0}, {"Cards/Previous", 0}, {"Cards/Next", 1}};

    for (const auto& [path, reached] : taps) {
        screen.Tap(path);
        EXPECT_EQ(screen.page.mainScrollView->SelectedIndex(), reached) << path;
        // The test runs no extra time after the tap, so a turn that glided over several frames
        // would still be under way here.
        EXPECT_FALSE(screen.page.mainScrollView->IsScrolling());
        EXPECT_TRUE(screen.IsShown("Menu/Tab" + std::to_string(reached) + "/Marker"));
    }
}

}  // namespace

}  // namespace Testing
