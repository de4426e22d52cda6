/*
 * Tests what a league group works out from its members: the order, the ranks, the marbles and the
 * prizes of a tier. The members are set up by hand and passed to MakeGroup, then read back through
 * the group. The same members can be ordered by their total or by their score for one composer.
 */
#include "content/composers/composer.h"
#include "content/league/league_schedule.h"
#include "foundation/models/model.h"
#include "support/models/league_test.h"

using namespace Program::Model;
using namespace Program::Model::Service::Content;

namespace Testing {
namespace {

using Owners = std::vector<int64_t>;
using Group = LeagueTest;

Owners OwnersOf(const Engine::Shared<League::UserList>& users) {
    Owners owners;
    for (const auto& entry : *users) owners.push_back(entry->user->Owner());
    return owners;
}

TEST_F(Group, RanksByScoreAndThenByTheLaterUpdate) {
    const auto composer = LeagueSchedule::CurrentSchedule()->Composer2();
    const auto me = Member(Me(), 500), later = Member(501, 500), best = Member(502, 900), idle = Member(503, {});
    *later->updatedAt += 1;
    me->musicId2 = best->musicId2 = composer->Item(0)->Code();
    // For the second composer the order turns around: the player's 400 beats the 300 of member
    // 502, who leads by total with 900 to 500.
    me->score2 = 400;
    best->score2 = 300;

    const auto league = MakeGroup({me, idle, later, best});
    EXPECT_EQ(OwnersOf(league->GetUsers()), (Owners{502, 501, Me(), 503}));
    EXPECT_EQ(league->GetMyStatus()->Rank(), 3);
    // The player is at index 2, so 501 at index 1 is still to be beaten and 503 at index 3 is not.
    EXPECT_TRUE(league->GetRankDataAtIndex(1)->needToWin);
    EXPECT_FALSE(league->GetRankDataAtIndex(3)->needToWin);
    EXPECT_EQ(league->GetUsers()->GetWinCount(league->GetRankDataAtIndex(1)), 1);

    EXPECT_EQ(OwnersOf(league->GetUsers(composer->Code())), (Owners{Me(), 502, 501, 503}));
    EXPECT_EQ(league->GetMyStatus(composer->Code())->Rank(), 1);
    EXPECT_EQ(league->GetBestMusicUserCount(composer->Item(0)), 2);
    EXPECT_EQ(league->GetMyStatusUser()->GetBestScore(), 400);
    EXPECT_FALSE(league->GetUsers(-1));

    EXPECT_EQ(MakeGroup({best})->GetRankDataAtIndex(0)->rank, 0) << "no ranks without the player";
}

TEST_F(Group, SortsItsMarblesAndPutsTheBonusLast) {
    std::vector<int64_t> codes;
    for (const int64_t code : MVC::Model<int64_t, Domain::Asset::MarbleData>::Keys()) codes.push_back(code);
    std::ranges::sort(codes);

    const auto me = Member(Me(), 0);
    me->marbleId1 = codes[3];
    me->marbleId2 = codes[1];
    // The bonus has the lowest code, so sorting all four together would put it first. The expected
    // order is codes 1, 2, 3 and then 0, which is (index + 1) % 4.
    me->marbleId3 = codes[2];
    me->bonusMarbleId = codes[0];

    const auto league = MakeGroup({me});
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(league->GetMarbleAtIndex(index)->Code(), codes[(index + 1) % 4]);
        EXPECT_TRUE(league->GetMarbleAtIndex(index)->IconPath());
    }
    EXPECT_EQ(League::Marble(nullptr).Text(), "_VALUE=0");
}

TEST_F(Group, EveryTierHasAMedalAndAPrizeForEveryPlace) {
    for (int tier = 0; tier < League::TIER_COUNT; ++tier) {
        const auto prizes = League::GetBenefitList(tier);
        EXPECT_TRUE(League::GetMedalPath(tier));
        EXPECT_EQ(prizes->Get(1)->Tier(), tier);
        EXPECT_EQ(prizes->Get(1)->Rank(), 1);
        EXPECT_TRUE(prizes->Get(10)->IsDefault());
        EXPECT_GT(prizes->Get(10)->GetProvide(0)->Quantity(), 0);
    }
    // Both ends are tested just outside the range of tiers, where the lookups give nothing.
    // FromSheet, by contrast, still returns a list for an unknown tier, with a first prize that
    // provides nothing.
    EXPECT_FALSE(League::GetMedalPath(-1));
    EXPECT_FALSE(League::GetBenefitList(League::TIER_COUNT));
    EXPECT_EQ(League::BenefitList::FromSheet(99)->Get(1)->GetProvideCount(), 0);
}

}  // namespace
}  // namespace Testing
