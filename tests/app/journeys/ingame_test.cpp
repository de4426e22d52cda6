/*
 * Plays stages from the tour to their end and checks the chart's clock, the report to the server
 * and what is left behind. StartStage prepares a player and goes through the detail page; the
 * shared play steps then move the chart, pause it or lose it. A play changes settings that belong
 * to the whole app, so the tests that leave one check with ExpectMenusRestored that they are back.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "content/game/game_result.h"
#include "content/music/music.h"
#include "core/app/app.h"
#include "core/app/app_impl.h"
#include "flow/ingame/play_helper.h"
#include "flow/result/result.h"
#include "flow/tour/tour_play.h"
#include "net/cdn/www_path.h"
#include "platform/engine/input/input.h"
#include "play/hud/game_mission.h"
#include "play/recorder/game_recorder.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

using namespace Program::Model::Service;

using Content::Game;
using Program::Presents::Result;
using Program::Presents::TourPlay;
using Program::View::Content::Ingame::Play::Judgement;

/// Its mission is a combo.
constexpr int MISSION_STAGE = 2;

class InGame : public Journey {
protected:
    /// As a player who has cleared the stages before it.
    void StartStage(int stage) {
        OpenDetailPage(stage);
        StartFromDetailPage(game);
    }

    void OpenDetailPage(int stage) {
        game.StartAsReturningPlayer([&] {
            server.SetGold(1000);
            // Stage 2 needs stage 1 cleared; for stage 1 the loop does nothing.
            for (int earlier = 1; earlier < stage; ++earlier) server.ClearStage(earlier);
        });
        OpenTourStage(game, stage);
    }

    static float ChartTime() { return CurrentPlayer().CurrentSeconds(); }
    static uint32_t Misses() { return CurrentPlayer().GetGameRecorder()->GetTotalJudgementCount(Judgement::Miss); }

    void StayAway(Driver::Duration time) {
        App::Suspend();
        // The whole absence passes in one step, and the two frames after it let the game act on
        // its return.
        game.StepBy(time);
        App::Resume();
        game.Step(2);
    }

    // Network updates, input, single touch and the shield are shared by the whole app, so each way
    // out of a play has to put them back.
    void ExpectMenusRestored() {
        EXPECT_TRUE(App::UpdateNetwork());
        EXPECT_TRUE(Implement::AppImpl::EnableInput());
        EXPECT_FALSE(Engine::Input::MultiTouch());
        EXPECT_EQ(Game::Shield(), 0);
    }
};

TEST_F(InGame, PausesReturnToOnePlaceUntilItIsPassedAndLeavingKeepsTheStageUncleared) {
    StartStage(1);
    WaitForPlayState(game, PlayState::Playing);
    game.Run(1s);
    game.Screenshot("journey_play_intro");

    PlayChartUntil(game, 10s);
    game.Screenshot("journey_play");
    PausePlay(game);
    game.Screenshot("journey_play_pause");
    const float anchor = ChartTime();
    // A pause sets the chart back by about three seconds: 10 - 3 = 7, with a little room for the
    // frames.
    EXPECT_LT(anchor, 7.2f);

    game.Tap("PauseMenu/Continue");
    // 8 s lies past the anchor but before the first pause at 10 s, so this pause returns to the
    // same place. Otherwise repeated pauses would walk the chart backwards.
    PlayChartUntil(game, 8s);
    game.Back();
    EXPECT_TRUE(IsInPlayState(PlayState::Paused));
    EXPECT_EQ(ChartTime(), anchor);

    // The finger that paused, back on the button in the frames in which the play resumes, is a new touch.
    game.Tap("PauseMenu/Continue");
    PlayChartUntil(game, 8s);
    PausePlay(game);
    EXPECT_EQ(ChartTime(), anchor);
    game.Tap("PauseMenu/Continue");
    game.Step();
    game.Drag("Hud/Pause", {0, 0}, 0s, 100ms);
    EXPECT_TRUE(IsInPlayState(PlayState::Paused));
    EXPECT_EQ(ChartTime(), anchor);

    game.Back();
    PlayChartUntil(game, 14s);
    PausePlay(game);
    // 14 s is past the first pause, so a new place counts: about 11 s, well over the old one plus
    // 2. The notes passed again must not count as missed.
    EXPECT_GT(ChartTime(), anchor + 2);
    EXPECT_EQ(Misses(), 0u);

    game.Tap("PauseMenu/Leave");
    game.WaitFor<TourPlay>();
    ExpectMenusRestored();
    EXPECT_FALSE(server.HasCleared(1));
}

TEST_F(InGame, TimeInTheBackgroundNeverMovesTheChart) {
    StartStage(1);
    WaitForPlayState(game, PlayState::Playing);
    StayAway(60s);
    EXPECT_TRUE(IsInPlayState(PlayState::Playing)) << "the intro goes on without a menu";

    PlayChartUntil(game, 1s);
    // In the chart, unlike in the intro, an absence ends in the pause menu.
    StayAway(60s);
    game.Run(500ms);
    game.Tap("PauseMenu/Continue");
    // The chart stood at about 1 s, so three seconds back is about -2 s. After one second of
    // waiting it is still before the start, and the next absence falls into the countdown.
    game.Run(1s);
    ASSERT_TRUE(IsInPlayState(PlayState::Continue)) << "two of the three seconds lie before the chart";

    StayAway(60s);
    ASSERT_TRUE(IsInPlayState(PlayState::Paused));
    game.Run(500ms);
    game.Tap("PauseMenu/Continue");
    WaitForChart(game);
    EXPECT_LT(ChartTime(), 0.1f);
    EXPECT_EQ(Misses(), 0u);
}

TEST_F(InGame, AGameOverLeadsBackToTheTourWithoutAReport) {
    StartStage(1);
    LosePlay(game);
    game.Run(2s);
    game.Screenshot("journey_play_gameover");

    game.Tap("Gameover/Next");
    game.WaitFor<TourPlay>();
    ExpectMenusRestored();
    // No result means that nothing was reported, so the stage cannot count as cleared.
    EXPECT_FALSE(Game::StageResult());
    EXPECT_FALSE(server.HasCleared(1));
}

TEST_F(InGame, AMissionThatIsMetClearsTheStageEvenIfTheFirstAnswerIsLost) {
    StartStage(MISSION_STAGE);
    PlayChartUntil(game, 45s);
    game.Screenshot("journey_play_mission");
    EXPECT_TRUE(CurrentPlayer().Mission()->IsSucceed());

    // The server carries out the report, but its answer never arrives, so the game has to send it
    // again.
    server.Faults().Set("TourGame/complete", Fault::LoseAnswer().Once());
    PlayChart(game);
    game.WaitForPopup("NetworkPopup2Btn");
    game.Shoot("journey_play_report_failed");
    // Read after the first report has been credited; the retry must not add to it.
    const int64_t gold = server.Gold();

    game.Tap("NetworkPopup2Btn/BtnOk");
    game.WaitFor<Result>();
    ExpectMenusRestored();
    EXPECT_EQ(Game::StageResult()->scores.at(0)->basicScore, 1'000'000u);
    EXPECT_TRUE(Game::StageResult()->newGame);
    EXPECT_TRUE(server.HasCleared(MISSION_STAGE));
    EXPECT_EQ(server.Gold(), gold) << "credited once";
}

TEST_F(InGame, AMissionThatIsMissedIsReportedAndClearsNothing) {
    StartStage(MISSION_STAGE);
    PlayChartBadly(game);

    game.WaitFor<Result>();
    EXPECT_FALSE(Game::StageResult()->IsClear());
    EXPECT_FALSE(server.HasCleared(MISSION_STAGE));
}

TEST_F(InGame, ChosenItemsShieldThePlayAndAreForgottenAfterIt) {
    OpenDetailPage(1);
    game.Tap("Item0");
    game.Tap("Item1");
    StartFromDetailPage(game);

    WaitForChart(game);
    // The items take effect only in the play, and the last check makes sure that the choice does
    // not carry over to the next one.
    EXPECT_EQ(CurrentPlayer().Shield(), 3u);
    EXPECT_EQ(Game::IncreaseEnergy(), 20);

    PausePlay(game);
    game.Tap("PauseMenu/Leave");
    game.WaitFor<TourPlay>();
    ExpectMenusRestored();
    EXPECT_FALSE(Program::Presents::Helper::PlayHelper::GetItem(1));
}

TEST_F(InGame, ASoftRestartEndsTheLoadingQuietly) {
    OpenDetailPage(MISSION_STAGE);

    // The loading goes on in the very frame that takes its scene away.
    StartFromDetailPage(game);
    // No step lies between the start and the reset, so the loading is cut off at its very
    // beginning.
    Program::Model::Service::App::Reset();
    game.WaitForRestart();
    game.ReachLobby();
}

TEST_F(InGame, ADamagedChartOrMusicIsFoundBeforeThePlayIsPaidForAndIsFetchedAgain) {
    OpenDetailPage(MISSION_STAGE);
    const int64_t tickets = server.Tickets();
    const auto pattern = Content::Music::GetPatternAtMusicCode(102, Content::PatternType::Easy);
    const std::pair<std::string, const char*> cases[] = {
        {pattern->Path()->Filename(), "PLAYHELPER:CHART_DAMAGED"},
        {pattern->GetMusic()->AudioPath()->Filename(), "PLAYHELPER:MUSIC_NOT_OPENED"},
    };

    for (const auto& [file, error] : cases) {
        // Half a file still exists under its name, so looking for the file would not be enough:
        // its content has to be checked.
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        game.Tap("Detail/Play");
        game.WaitForPopup("SystemPopup1Btn");
        EXPECT_TRUE(game.Log().Take(error));
        EXPECT_THAT(game.TextOf("SystemPopup1Btn/Message"), testing::HasSubstr("nothing was spent"));
        // The damage has to be found before the start is requested, since that is what costs a
        // ticket.
        EXPECT_EQ(server.Requests().Count("TourGame/start"), 0);
        EXPECT_EQ(server.Tickets(), tickets);

        game.Tap("SystemPopup1Btn/BtnOk");
        game.WaitForRestart();
        game.ReachLobby();
        ExpectMenusRestored();
        // The restart ends in the lobby, so the stage is opened anew for the next case and for the
        // play after the loop.
        OpenTourStage(game, MISSION_STAGE);
    }
    // Both files were cut in turn, so a chart that runs now shows that they were replaced.
    StartFromDetailPage(game);
    WaitForChart(game);
}

}  // namespace
}  // namespace Testing
