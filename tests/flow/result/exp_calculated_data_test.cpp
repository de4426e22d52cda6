/*
 * Checks the calculation that turns gained experience into levels, ticket limits and surplus for
 * one composer. Gain sets the starting level and experience and returns the calculated change,
 * which holds a state before and a state after. The calculation does not write its outcome back to
 * the player's status.
 */
#include "controllers/result/exp_calculated_data.h"

#include "account/economy/ticket_charger.h"
#include "support/models/player_test.h"

namespace Testing {
namespace {

using namespace Program::Model::Service::Content;
using Program::Presents::Helper::ExpCalculatedData;

class ExpChange : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        SignUp();
    }

    // The stat and exp are the starting point, and gained is what the play adds to them.
    static ExpCalculatedData Gain(int stat, int exp, int gained) {
        const auto composer = Composer::GetComposerAtIndex(0);
        Account::GetMyComposerStatus()->ApplyStat(composer->Code(), stat, exp, true, true);

        Game::ExpResult result;
        result.total = gained;
        return {result, composer, Account::GetMyComposerStatus()};
    }

    // Adds up the needs of the levels from the first up to, but not including, the last; it is 0
    // when there is nothing to climb.
    static int ExpBetween(int from, int to) {
        return from < to ? ComposerStatus::CalcExpNext(from) + ExpBetween(from + 1, to) : 0;
    }
};

TEST_F(ExpChange, ClimbsTheLevelsAndTicketTiersThatItFills) {
    // Starting with 3, a gain of 4 less than the need ends at 1 short of it, so no level is won.
    EXPECT_FALSE(Gain(1, 3, ExpBetween(1, 2) - 4).IsUp());

    const int nextTier = TicketCharger::NextMaxTicketCondition();
    const ExpCalculatedData change = Gain(1, 3, ExpBetween(1, nextTier));
    EXPECT_EQ(change.After().stat, nextTier);
    // The gain covers the needs of the levels exactly, so the 3 held at the start are left over.
    EXPECT_EQ(change.After().exp, 3);
    EXPECT_EQ(change.UpCount(), nextTier - 1);
    EXPECT_EQ(change.After().maxTicket, TicketCharger::GetMaxTicketByTier(change.Before().maxTicketTier + 1));
    // Still 1 after the calculated climb, as the status was not touched.
    EXPECT_EQ(Account::GetMyComposerStatus()->TotalStat(), 1);
}

TEST_F(ExpChange, StopsAtTheTopLevelAndKeepsTheSurplus) {
    const int top = ComposerStatus::MaxStat();

    const ExpCalculatedData arrival = Gain(top - 1, 10, ExpBetween(top - 1, top + 1) + 40);
    EXPECT_TRUE(arrival.IsMax());
    EXPECT_FALSE(arrival.IsAlreadyMax());
    // The 10 held at the start and the 40 beyond the levels' needs remain as surplus.
    EXPECT_EQ(arrival.RemainExp(), 50);
    // Reaching the top takes the last level's need less the 10 already held.
    EXPECT_EQ(arrival.IncreasedExp(), ExpBetween(top - 1, top) - 10);

    const ExpCalculatedData beyond = Gain(top, arrival.After().exp, 25);
    EXPECT_TRUE(beyond.IsAlreadyMax());
    // The composer starts at the top, so the whole gain of 25 is surplus and none of it counts as
    // an increase.
    EXPECT_EQ(beyond.RemainExp(), 25);
    EXPECT_EQ(beyond.IncreasedExp(), 0);
}

}  // namespace
}  // namespace Testing
