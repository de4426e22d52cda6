/*
 * Checks which rewards are queued after a stage has been played, and in what order. Finish puts
 * the game into the state that follows a stage, ApplyReward turns that state and the waiting
 * receipts into rewards, and TakeQueue drains them as text for comparison. The selected stage, its
 * result and the reward queue are shared through static calls, so the preparation must be complete
 * before ApplyReward runs.
 */
#include <gmock/gmock.h>

#include "content/game/game_bonuses.h"
#include "content/game/game_result.h"
#include "content/music/music.h"
#include "content/tour/tour_package.h"
#include "flow/ingame/play_helper.h"
#include "support/models/player_test.h"

namespace {

using namespace Program::Model::Service::Content;

using Engine::MakeShared;
using Program::Presents::Helper::PlayHelper;
using testing::ElementsAre;

class PlayRewards : public Testing::PlayerTest {
protected:
    /// Selects a stage of the built-in pack on Easy, having cleared those before it, and gives it a result.
    Engine::Shared<Game::Result> Finish(int64_t stage, bool isCleared) {
        SignUp();
        // Done before LogIn, so the player signs in with the earlier stages cleared. For stage 6
        // these are stages 1 to 5.
        for (int64_t earlier = 1; earlier < stage; ++earlier) server.ClearStage(earlier);
        LogIn();

        Game::SetMode(GameModeType::TourPlay);
        Game::SetPatternType(PatternType::Easy);
        Game::SetTourCode(stage);
        // StageAt looks the stage up by the game's tour code, so the code must be set before this
        // line.
        Game::SetMusicCode(StageAt(PatternType::Easy)->GetMusic()->Code());
        Game::UpdateStage();

        const auto result = MakeShared<Game::Result>();
        result->isCleared = isCleared;
        result->clearPatternList = {PatternType::Easy};
        Game::SetStageResult(result);
        return result;
    }

    static Engine::Shared<Tour> StageAt(PatternType type) {
        return Tour::GetPackage(0)->GetTour(type, Game::TourCode());
    }

    /// "item xquantity tag" of each.
    static std::vector<std::string> TakeQueue() {
        std::vector<std::string> lines;
        while (const auto reward = Reward::PopFirst()) {
            lines.push_back(
                Engine::Format("{0} x{1} {2}", reward->Raw()->itemId, reward->TotalQuantity(), reward->Tag()));
        }
        return lines;
    }
};

TEST_F(PlayRewards, TicketGiftsAndGoldEachBecomeOneRewardWithItsLines) {
    Finish(1, false);
    const auto gold = MakeShared<Game::GoldResult>();
    gold->total = 120;
    gold->bonuses = {{"Stars", 20}, {"Piano", 30}};
    Game::SetStageGoldResult(gold);
    // Three receipts of 2 tickets go in, yet the reward has two lines and a total of 4.
    for (const char* tag : {"marbleCollect", "", "somethingNew"}) Reward::AddReceipt(Reward::MakeReceipt(3, 2, tag));

    EXPECT_TRUE(PlayHelper::ApplyReward());
    ASSERT_EQ(Reward::First()->Bundles().size(), 2u);
    EXPECT_NE(Reward::First()->Bundles()[0].context, "");
    EXPECT_EQ(Reward::First()->Bundles()[1].context, "");
    // The total of 120 already contains the bonuses: 120 less 20 and 30 leaves a base of 70.
    EXPECT_EQ(Reward::Last()->BaseQuantity(), 70);
    EXPECT_EQ(Reward::Last()->Bundles().size(), 2u);
    EXPECT_THAT(TakeQueue(), ElementsAre("3 x4 l.ticket.reward", "2 x120 t.reward:1013"));
}

TEST_F(PlayRewards, AFirstClearPaysForEveryDifficultyThatItClears) {
    // The result is shared with the game, so a change made after Finish still reaches ApplyReward.
    Finish(6, true)->clearPatternList = {PatternType::Easy, PatternType::Normal};
    const auto normal = StageAt(PatternType::Normal);

    PlayHelper::ApplyReward();
    std::vector<std::string> queue = TakeQueue();
    // Folds equal neighbours into one line; equal lines that stand apart would both remain.
    queue.erase(std::unique(queue.begin(), queue.end()), queue.end());
    // Gold and jewels are sums over the cleared difficulties: the Normal amounts are added to 500
    // gold and 10 jewels.
    EXPECT_THAT(queue,
                ElementsAre(Engine::Format("2 x{0} tour_first", 500 + normal->GoldRewardQuantity().value()),
                            Engine::Format("1 x{0} tour_first", 10 + normal->JewelRewardQuantity().value()),
                            "1061 x1 tour_unlock_pattern:Easy=1063,Normal=1061", "202 x1 tour_unlock_piano:202"));
}

TEST_F(PlayRewards, AStageThatWasClearedBeforePaysNothingAgain) {
    Finish(1, true);
    // The clear reaches the player through the new login, and UpdateStage then takes it in for the
    // stage in play. The result itself still says cleared, so it is the earlier clear that stops
    // the payment.
    server.ClearStage(1);
    LogIn();
    Game::UpdateStage();

    PlayHelper::ApplyReward();
    EXPECT_FALSE(Reward::HasReward());
}

}  // namespace
