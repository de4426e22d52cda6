/*
 * Checks tickets, memberships, adverts and reward tags by moving the test's clock and reading the
 * account back. The fixture sets a ticket balance on the server and then logs in, which brings it
 * to the client. An advert's tickets pass through the reward queue, so the queue has to be popped
 * and applied before the balance is checked.
 */
#include <gmock/gmock.h>

#include "account/economy/ads_checker.h"
#include "account/economy/reward.h"
#include "account/economy/reward_tags.h"
#include "account/economy/subscription_updater.h"
#include "account/economy/ticket_charger.h"
#include "account/profile/information.h"
#include "account/store/store.h"
#include "content/composers/composer_status.h"
#include "core/observer/observer.h"
#include "net/status/net_time.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using namespace std::chrono_literals;
using Program::Core::Observer;
using Program::Model::Service::NetTime;
using testing::ElementsAre;

namespace {

constexpr int64_t PRESTIGE_7_DAYS = 21;
constexpr int64_t DAY_MS = 86'400'000;

class Economy : public Testing::PlayerTest {
protected:
    void SignUpWithTickets(int tickets) {
        SignUp();
        server.SetTickets(tickets);
        LogIn();
    }

    Account::GetAdRewardResult WatchAdvert() {
        return Answer<Account::GetAdRewardResult>(
            [](auto done) { Account::GetAdReward(Program::Model::Domain::Type::AdPlatformType::APPLOVIN, done); });
    }
};

TEST_F(Economy, TicketsRechargeByWholeTermsUpToTheMaximum) {
    SignUpWithTickets(2);

    // Twenty-five minutes are two whole terms of ten minutes, so 2 tickets become 4. Five minutes
    // of the third term are left, which is 300,000 ms.
    Pass(25min);
    EXPECT_EQ(Account::Ticket(), 4);
    EXPECT_NEAR(TicketCharger::RemainMs(), 300'000, 5000);
    ExpectBalancesOfFreshLogin();

    TicketCharger::SetEnabled(false);
    Pass(10min);
    EXPECT_EQ(Account::Ticket(), 4);
    EXPECT_EQ(TicketCharger::RemainMs(), 0);

    TicketCharger::SetEnabled(true);
    Pass(5h);
    EXPECT_EQ(Account::Ticket(), 10);
    EXPECT_EQ(TicketCharger::RemainMs(), 0);
    ExpectBalancesOfFreshLogin();
}

TEST_F(Economy, TheRechargeClockStartsOnFallingBelowTheMaximum) {
    SignUpWithTickets(11);
    const int64_t before = Account::TicketLastCharge();

    // 11 is one above the maximum of 10, so the first payment ends at the maximum and leaves the
    // clock alone. The second goes below it and starts the clock at 222. The third keeps that
    // start and stops at 0, not -41.
    Account::DecreaseTicket(111, 1);
    EXPECT_EQ(Account::TicketLastCharge(), before);
    Account::DecreaseTicket(222, 1);
    Account::DecreaseTicket(333, 50);
    EXPECT_EQ(Account::TicketLastCharge(), 222);
    EXPECT_EQ(Account::Ticket(), 0);
}

TEST_F(Economy, TheMaximumFollowsThePlayersOwnTotalStat) {
    SignUp();
    // Each row is a stat, its maximum and the stat that brings the next maximum. 11 falls just
    // short of the step at 12, while 80 is the last step and names itself as the condition.
    const std::array<int, 3> cases[] = {{-1, 10, 12}, {11, 10, 12}, {12, 11, 20}, {80, 15, 80}};
    for (const auto& [stat, maximum, next] : cases) {
        TicketCharger::UpdateMaxTicket(stat);
        EXPECT_EQ(TicketCharger::CurrentMaxTicket(), maximum) << stat;
        EXPECT_EQ(TicketCharger::NextMaxTicketCondition(), next) << stat;
    }

    ComposerStatus(Account::GetUserObjectId() + 1).NotifyAll();
    EXPECT_EQ(TicketCharger::CurrentMaxTicket(), 15);

    Account::GetMyComposerStatus()->ApplyStat(1, 12, 0, /*updateTotal=*/true, /*isEvent=*/true);
    EXPECT_EQ(TicketCharger::CurrentMaxTicket(), 11);
}

TEST_F(Economy, AMembershipCountsDownAndItsEndIsPublishedOnce) {
    SignUp();
    game.Step();
    EXPECT_EQ(SubscriptionUpdater::RemainMs(), -1);

    server.Grant(PRESTIGE_7_DAYS);
    Answer<Account::GetSubscriptionResult>(&Account::GetSubscription);
    Pass(24h);
    EXPECT_NEAR(SubscriptionUpdater::RemainMs(), 6 * DAY_MS, 5000);

    std::vector<bool> published;
    // Added after the membership has been fetched, so the list holds only what its end publishes.
    // The extra steps further down would expose a second notice.
    Observer::Add<bool>("account.subscribing", [&](bool member) { published.push_back(member); });
    Pass(6 * 24h + 1min);
    game.Step(5);
    EXPECT_THAT(published, ElementsAre(false));
    EXPECT_EQ(SubscriptionUpdater::RemainMs(), -1);
}

TEST_F(Economy, AdvertsGiveTicketsUpToADailyLimit) {
    SignUpWithTickets(0);
    for (int i = 0; i < AdsChecker::LimitAdCount(); ++i) {
        EXPECT_TRUE(AdsChecker::IsAvailable());
        EXPECT_EQ(WatchAdvert(), Account::GetAdRewardResult::Ok);
    }
    EXPECT_FALSE(AdsChecker::IsAvailable());
    EXPECT_EQ(WatchAdvert(), Account::GetAdRewardResult::AdsRewardLimited);
    EXPECT_EQ(Account::AdCount(), 5);

    while (const auto reward = Reward::PopFirst()) Store::ApplyProvide(reward);
    EXPECT_EQ(Account::Ticket(), 5);
    ExpectBalancesOfFreshLogin();

    const int64_t reset = Account::AdReset();
    Pass(3 * 24h);
    EXPECT_TRUE(AdsChecker::IsAvailableByLimit());
    EXPECT_EQ(Account::AdReset(), reset + 3 * DAY_MS);

    // A reset time equal to now already counts as passed and moves on by a day. The call below is
    // made for that side effect: asking is what advances the reset.
    Account::GetInfo()->SetAdReset(NetTime::TimeMs());
    AdsChecker::IsAvailableByLimit();
    EXPECT_EQ(Account::AdReset(), NetTime::TimeMs() + DAY_MS);
}

TEST(RewardTags, ArgumentsAreReadBackAndDamagedOnesSkipped) {
    EXPECT_EQ(RewardTag::CodeIn(RewardTag::Make(RewardTag::TOUR_PLAY, 1011)), 1011);
    EXPECT_EQ(RewardTag::CodeIn("updatedTourPack:7x"), std::nullopt);
    EXPECT_EQ(RewardTag::CodeIn("updatedTourPack"), std::nullopt);

    // The empty entry, the unknown name and the missing number are each dropped without spoiling
    // the valid entries around them.
    const auto patterns = RewardTag::PatternsIn("tour_unlock_pattern:Easy=1013,,Odd=1,Normal=,Hard=1012");
    EXPECT_EQ(RewardTag::Make(RewardTag::POST_UNLOCK_PATTERN, patterns), "post_unlock_pattern:Easy=1013,Hard=1012");
}

}  // namespace
