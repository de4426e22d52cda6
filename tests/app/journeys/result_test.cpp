/*
 * Plays charts to their result and checks what a play earns, on the server as well as in the
 * client's account. Most tests follow one path: start a stage, play it in a chosen style, reach
 * the result, leave it while collecting the names of the popups passed, then compare balances.
 * Several end with a relaunch, which must bring back the same progress from the server. The last
 * two skip the play and open the rank-up and composer popups from their controllers or from the
 * tour.
 */
#include "flow/result/result.h"

#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/game/game_result.h"
#include "controllers/composer_stat/composer_stat_detail_controller.h"
#include "controllers/result/rank_up_controller.h"
#include "core/app/app.h"
#include "flow/tour/tour_play.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

using namespace Program::Model::Service::Content;
using namespace Program::Presents;
using Helper::RankUpController;

class Rewards : public Journey {
protected:
    /// What a play changes, as the client holds it: gold, diamonds, level, and the experience with the first composer.
    static std::array<int, 4> Progress() {
        const auto status = Account::GetMyComposerStatus();
        return {Account::GameMoney(), Account::InAppCash(), status->TotalStat(), status->Datas().at(0)->Exp()};
    }

    static bool Has(const std::vector<std::string>& popups, const std::string& name) {
        return std::ranges::count(popups, name) > 0;
    }

    /// Until the tour's screen has that stage in focus, and ready to be played.
    void WaitUntilStageIsOffered(int stage) {
        // Stages count from 1 and cards from 0, so stage 2 is the button TourPlay/Cards/1/Play.
        const std::string button = "TourPlay/Cards/" + std::to_string(stage - 1) + "/Play";
        game.WaitUntil([&] { return game.CanTap(button); }, 5s, button);
    }

    /// A perfect play shows no decimals at all.
    void ExpectAccuracyAsTheRankingsWriteIt() {
        const double accuracy = Game::StageResult()->accuracy;
        // Accuracy is a fraction with 1 as the whole, so anything below 1 is written as a
        // percentage with two decimals.
        const std::string written = accuracy < 1 ? Engine::ToText(accuracy, "P2") : "100%";
        EXPECT_EQ(game.TextOf("Statistics/Accuracy/Value"), written) << "of " << accuracy;
    }

    // The client holds its own copy of the balances; both must agree after each reward, or a later
    // relaunch would change what the player sees.
    void ExpectBalancesOfServer() {
        EXPECT_EQ(Account::GameMoney(), server.Gold());
        EXPECT_EQ(Account::InAppCash(), server.Diamonds());
    }
};

TEST_F(Rewards, AFullComboOpensTheNextStageAndARestartFindsTheSameProgress) {
    game.StartAsReturningPlayer();
    const int64_t goldBefore = server.Gold();
    StartTourStage(game, 1);
    PlayChart(game);

    game.WaitFor<Result>();
    game.WaitUntilGone("Result/Skip");
    game.Shoot("journey_result");
    EXPECT_EQ(game.TextOf("Statistics/Miss/Value"), "0");
    // In a full combo no judgement breaks the chain, so the combo equals the number of all
    // judgements.
    EXPECT_EQ(game.TextOf("Statistics/Combo/Value"), std::to_string(Game::StageResult()->GetTotalJudgeCount()));
    EXPECT_FALSE(game.IsShown("NewRecord"));

    const auto popups = LeaveResult(game, "journey_result");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.front(), "StatUpPopup");
    EXPECT_TRUE(Has(popups, "RewardPopup"));
    EXPECT_FALSE(Has(popups, "NoticePopup2Btn"));

    game.WaitFor<TourPlay>();
    game.Shoot("journey_result_next_stage");
    WaitUntilStageIsOffered(2);
    EXPECT_TRUE(server.HasCleared(1));
    EXPECT_GT(server.Gold(), goldBefore);
    ExpectBalancesOfServer();

    const auto progress = Progress();
    game.Relaunch();
    EXPECT_EQ(Progress(), progress);
    OpenTourStage(game, 2);
    EXPECT_TRUE(game.CanTap("Detail/Play"));
}

TEST_F(Rewards, ACompletionWhoseAnswerIsLostIsRetriedAndCreditedOnce) {
    game.StartAsReturningPlayer();
    StartTourStage(game, 1);
    // The server carries out the first completion, but its answer does not arrive, so the client
    // cannot tell whether the play was counted.
    server.Faults().Set("TourGame/complete", Fault::LoseAnswer().Once());
    PlayChart(game, AutoPlayer::MissingEvery(30));

    game.WaitUntilShown("NetworkPopup2Btn/BtnOk", 30s);
    game.Shoot("journey_result_lost_answer");
    // Read before the retry is confirmed, when the first completion has already been credited. Two
    // requests and an unchanged amount then show that the second one added nothing.
    const int64_t goldAfterFirst = server.Gold();
    game.Tap("NetworkPopup2Btn/BtnOk");

    ReachResult(game);
    EXPECT_NE(game.TextOf("Statistics/Miss/Value"), "0");
    LeaveResult(game);
    EXPECT_EQ(server.Requests().Count("TourGame/complete"), 2);
    EXPECT_EQ(server.Gold(), goldAfterFirst);
    ExpectBalancesOfServer();

    const auto progress = Progress();
    game.Relaunch();
    EXPECT_EQ(Progress(), progress);
}

TEST_F(Rewards, AMissedMissionKeepsTheStageUnclearedAndAMetOneLevelsUp) {
    // Stage 1 is cleared beforehand so that stage 2 can be played straight away.
    game.StartAsReturningPlayer([&] { server.ClearStage(1); });
    StartTourStage(game, 2);
    PlayChartBadly(game);
    ReachResult(game);
    EXPECT_FALSE(Game::StageResult()->isCleared);
    LeaveResult(game, "journey_result_missed");
    EXPECT_FALSE(server.HasCleared(2));
    // Stage 2 is still the one on offer after the missed mission, and stage 3 follows once the
    // mission is met.
    WaitUntilStageIsOffered(2);
    ExpectBalancesOfServer();

    StartTourStage(game, 2);
    PlayChart(game);
    ReachResult(game);
    EXPECT_TRUE(Has(LeaveResult(game, "journey_result_met"), "TotalStatUpPopup"));
    EXPECT_TRUE(server.HasCleared(2));
    WaitUntilStageIsOffered(3);
    ExpectBalancesOfServer();

    const auto progress = Progress();
    game.Relaunch();
    EXPECT_EQ(Progress(), progress);
}

TEST_F(Rewards, AGuestIsAskedToSaveTheAccountAtTheFirstNewRecordOnly) {
    game.StartAsReturningPlayer();

    std::vector<bool> asked;
    // Fewer misses each time make each play better than the last; 0 stands for the default style
    // without chosen misses.
    for (const int missEvery : {15, 30, 0}) {
        StartTourStage(game, 1);
        PlayChart(game, missEvery > 0 ? AutoPlayer::MissingEvery(missEvery) : AutoPlayer::Style{});
        ReachResult(game);
        // The first play has no record to beat, so the mark is expected from the second on. The
        // list is still empty in the first round, which makes it the counter.
        EXPECT_EQ(game.IsShown("NewRecord"), !asked.empty());
        ExpectAccuracyAsTheRankingsWriteIt();

        asked.push_back(Has(LeaveResult(game), "NoticePopup2Btn"));
        ExpectBalancesOfServer();
    }
    // The second play brings the first new record and the question; the third is a record too, but
    // the question is not repeated.
    EXPECT_EQ(asked, (std::vector{false, true, false}));
}

TEST_F(Rewards, ASoftRestartClosesTheRankUpWithoutItsEndCallback) {
    game.StartAsReturningPlayer();

    int ends = 0;
    const auto show = [&] {
        // Places 1300 and 96 make a rise of 1,204. The fresh result has no score, so against a
        // record of 1,000 the score line reads -1,000.
        const auto rank = [](int place) { return RankingMyRank::CreateByTotal(0, place, 5000, PatternType::Easy); };
        // A play below the record may still climb: the score line then shows the loss.
        const auto record = Engine::MakeShared<Game::PrevResult>();
        record->totalScore = 1000;
        const RankUpController::Change change{rank(1300), rank(96), record, Engine::MakeShared<Game::Result>()};
        // The change is captured by value because the callback may run after this scope's locals
        // would be needed; the counter is captured by reference and outlives both runs.
        RankUpController::Open([change, &ends] { RankUpController::ShowTotalRanking(change, [&ends] { ++ends; }); });
        game.WaitUntil(&RankUpController::IsShown);
        game.WaitUntilShown("RankUpPopup/Gains");
    };
    show();
    EXPECT_EQ(game.TextOf("Gains/Rank/Text"), "RANK  1,204");
    EXPECT_EQ(game.TextOf("Gains/Score/Text"), "SCORE  -1,000");

    Program::Model::Service::App::Reset();
    game.WaitForRestart();
    game.ReachLobby();
    EXPECT_FALSE(RankUpController::IsOpened());
    // The restart takes the popup down without finishing it, so a callback from the old session
    // must not run in the new one.
    EXPECT_EQ(ends, 0);

    show();
    game.Tap("RankUpPopup/BtnOk");
    RankUpController::Close();
    // Tapping the button and then closing the controller still add up to a single call.
    EXPECT_EQ(ends, 1);
}

TEST_F(Journey, AComposersDetailsFollowTheirLevelUntilTheyAreDismissed) {
    game.StartAsReturningPlayer();
    OpenTour(game);
    game.Tap("TourPlay/Cards/0/Composer");
    game.WaitForPopup("ComposerStatDetailPopup");
    EXPECT_EQ(game.TextOf("Bonuses/Score/Value"), "+1%");

    const int64_t composer = Helper::ComposerStatDetailController::GetComposer()->Code();
    // Changes the client's status directly while the popup is open, so the new text shows that the
    // popup follows the status without being opened again.
    Account::GetMyComposerStatus()->ApplyStat(composer, 7, 0, true, true);
    game.Shoot("journey_composer_details");
    EXPECT_EQ(game.TextOf("Bonuses/Score/Value"), "+7%");

    game.Back();
    game.WaitUntilGone("ComposerStatDetailPopup");
    EXPECT_TRUE(game.CanTap("TourPlay/Cards/0/Play"));
}

}  // namespace
}  // namespace Testing
