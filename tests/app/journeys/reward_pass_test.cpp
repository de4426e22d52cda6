/*
 * Puts rewards into the client's queue by hand and has ShopController present them one after
 * another. The tag given with a reward decides whether it gets a popup, which one, and whether it
 * is credited. Callers that asked for the pass are answered after its last popup, in the order
 * they asked. A soft restart clears both the queue and the waiting callers.
 */
#include "account/economy/reward.h"
#include "account/economy/reward_tags.h"
#include "account/profile/account.h"
#include "content/music/music_status.h"
#include "controllers/shop/shop_controller.h"
#include "core/app/app.h"
#include "screens/reward/reward_popup.h"
#include "screens/top_bar/top_view.h"
#include "support/app/journey.h"
#include "support/app/shop_steps.h"

namespace Testing {
namespace {

using namespace Program;
using namespace Model::Service::Content;
using Model::Domain::Type::PatternType;
using Presents::Helper::ShopController;
using View::Pop::Content::RewardPopup;

class RewardPass : public Journey {
protected:
    void SetUp() override { game.StartAsReturningPlayer(); }

    static void Queue(int64_t item, int quantity, std::string_view tag, std::vector<Reward::Bundle> bundles = {}) {
        Reward::AddLast(quantity, quantity, tag, Reward::MakeReceipt(item, quantity, tag), std::move(bundles));
    }

    /// Accepts the next amount, and gives where its count began and ended.
    std::pair<uint32_t, uint32_t> AcceptCount() {
        game.WaitForPopup("RewardPopup");
        // The parameters are fetched while the popup is open, since accepting it closes it; the
        // numbers are read from them afterwards.
        const auto p = game.Get<RewardPopup>("RewardPopup").GetParam<RewardPopup::Params>();
        EXPECT_FALSE(View::Common::TopView::GetShown());
        AcceptNotice(game, "RewardPopup");
        return {p->totalQuantity, p->endTotalQuantity};
    }
};

TEST_F(RewardPass, ShowsEachRewardInTurnAndThenAnswersItsCallersInOrder) {
    const int gold = Account::GameMoney();
    // The bundles name 3 + 2 = 5 of the 10 as extras, so the count begins at 5 and ends at 10.
    Queue(Server::GOLD_ITEM, 10, "t.reward:1013", {{3, "Piano"}, {2, "Prestige"}});
    // This reward and the next are passed without a popup, as the second count accepted below is
    // already that of the last reward. The total rises by 10 + 100 + 4 = 114, so the 100 is
    // credited and the 1,000 with the damaged tag is not.
    Queue(Server::GOLD_ITEM, 100, RewardTag::LEAGUE_COMFORT_TICKET);
    Queue(Server::GOLD_ITEM, 1000, "updatedTourPack:damaged");
    // Bundles of 9 exceed the amount of 4, so the count starts from 0 instead of going below it.
    Queue(Server::GOLD_ITEM, 4, "", {{9, "More than the whole"}});

    std::string callers;
    ShopController::PopRewards([&] { callers += "a"; });
    ShopController::PopRewards([&] { callers += "b"; });
    EXPECT_EQ(AcceptCount(), std::pair(5u, 10u));
    EXPECT_EQ(callers, "");
    EXPECT_EQ(AcceptCount(), std::pair(0u, 4u));

    // The callers are answered a frame after the last popup is accepted, not within the tap.
    game.Step();
    EXPECT_EQ(callers, "ab");
    EXPECT_EQ(Account::GameMoney(), gold + 114);
    EXPECT_TRUE(View::Common::TopView::GetShown());
}

TEST_F(RewardPass, UnlocksHavePopupsOfTheirOwn) {
    const auto isUnlocked = [](int64_t code, PatternType type) {
        return Account::GetMyMusicStatus()->IsUnlockedByType(code, type);
    };
    ASSERT_FALSE(isUnlocked(1061, PatternType::Normal));

    // The tag carries several unlocks at once as pairs of type and code. The pair with Strange
    // must not keep Normal and Hard from being unlocked.
    Queue(1061, 1, "tour_unlock_pattern:Normal=1061,Strange=7,Hard=1062");
    Queue(202, 1, "tour_unlock_piano:202");
    // A reward with no item and no quantity still takes its turn: its tag brings up the
    // BenefitsPopup that is accepted last.
    Queue(0, 0, "updatedTourPack:1");
    ShopController::PopRewards();

    // A long title that the popup's heading holds on one line keeps it.
    game.WaitForPopup("RewardPatternPopup");
    EXPECT_EQ(game.TextOf("RewardPatternPopup/Piece/Title"), "Jesu, Joy of Man's Desiring");
    EXPECT_EQ(AcceptNotice(game, "RewardPatternPopup", "journey_reward_patterns"), "A new piece is yours.");
    EXPECT_TRUE(isUnlocked(1061, PatternType::Normal));
    EXPECT_TRUE(isUnlocked(1062, PatternType::Hard));
    // The heading beside the picture names the piano that the player now owns.
    game.WaitForPopup("RewardPianoPopup");
    EXPECT_EQ(game.TextOf("RewardPianoPopup/Words/Name"), "Rosewood Salon");
    EXPECT_EQ(AcceptNotice(game, "RewardPianoPopup", "journey_reward_piano"), "A new piano is yours.");
    AcceptNotice(game, "BenefitsPopup");
}

TEST_F(RewardPass, ASoftRestartDropsThePassAndItsCallers) {
    std::string callers;
    Queue(Server::GOLD_ITEM, 10, "");
    ShopController::PopRewards([&] { callers += "before"; });
    game.WaitForPopup("RewardPopup");

    Model::Service::App::Reset();
    game.WaitForRestart();
    game.ReachLobby();
    ShopController::PopRewards([&] { callers += "after"; });
    // With nothing queued the caller is answered at once, without a frame in between. Had the old
    // pass survived, its popup would come first and "before" would appear as well.
    EXPECT_EQ(callers, "after");
}

}  // namespace
}  // namespace Testing
