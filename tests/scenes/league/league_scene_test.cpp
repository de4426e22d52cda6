#include <gtest/gtest.h>

#include "screens/league/league_play_view.h"
#include "screens/league/league_select_page.h"
#include "support/scenes/composer_samples.h"
#include "support/scenes/stage.h"

namespace Testing {
namespace {

using namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit;
using Engine::MakeShared;
using Program::View::Content::LeaguePlayView;
using Program::View::Content::LeaguePlay::LeagueSelectPage;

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
            menus->Add(MakeShared<MenuViewData>(MenuViewData{CdnPicture("composer/banner/beethoven"), composer->name,
                                                             3 * nth + 1, 1'204'310 / (nth + 1)}));

            for (int index = 0; index < 4; ++index) {
                auto& music = static_cast<LeagueMusicViewData&>(*composer->musicViewDatas[2]->Item(index));
                music.highestUserCount = 3;
                music.isRotation = index == 1;
                music.myScoreTitle = "My score";
                music.myScore = index == 0 ? "1,204,310" : "0";
            }
        }

        composers->SetSelectedIndex(1);
        page.ResetComposerViewDatas(composers);
        page.ResetMenuViewDatas(menus);
        page.PlayMusic(2, 0);
        page.SetSelectedCategory(2);
        Run(400ms);
    }

    LeagueSelectPage& page = *Load<LeaguePlayView>("LeaguePlay").selectPage;
};

TEST(LeagueScene, ShowsScoresInPlaceOfStarsOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        LeagueScreen screen(width, height);
        screen.Shoot("league_select_" + std::to_string(width));

        EXPECT_EQ(screen.TextOf("Cards/1/Musics/0/Score/Value"), "1,204,310");
        EXPECT_FALSE(screen.IsShown("Cards/1/Musics/0/Rotation"));
        EXPECT_TRUE(screen.IsShown("Cards/1/Musics/1/Rotation"));
        EXPECT_FALSE(screen.IsShown("Menu/Tab0/Standing/Line"));
        EXPECT_TRUE(screen.IsShown("Menu/Tab1/Standing/Line"));
    }
}

TEST(LeagueScene, ArrowsAndTabsTurnTheCardsAtOnceAndStopAtTheEnds) {
    LeagueScreen screen;
    const std::pair<const char*, int> taps[]{
        {"Cards/Next", 2}, {"Cards/Next", 2}, {"Menu/Tab0", 0}, {"Cards/Previous", 0}, {"Cards/Next", 1}};

    for (const auto& [path, reached] : taps) {
        screen.Tap(path);
        EXPECT_EQ(screen.page.mainScrollView->SelectedIndex(), reached) << path;
        EXPECT_FALSE(screen.page.mainScrollView->IsScrolling());
        EXPECT_TRUE(screen.IsShown("Menu/Tab" + std::to_string(reached) + "/Marker"));
    }
}

}  // namespace

}  // namespace Testing
