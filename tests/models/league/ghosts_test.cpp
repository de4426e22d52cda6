/*
 * Tests how a league group is filled up to ten members with ghosts, which carry scores of their
 * own. Filled runs a member list through PublicUser::FillLeagueStatuses with a pattern made from
 * the league id, and the tests read the returned list or a group built from it. The last test
 * checks how GhostScore splits one total into three parts.
 */
#include <algorithm>
#include <set>

#include "content/composers/composer.h"
#include "content/league/ghosts/ghost_score.h"
#include "content/league/ghosts/public_user.h"
#include "content/league/league_schedule.h"
#include "support/models/league_test.h"

using namespace Program::Model::Service::Content;

namespace Testing {
namespace {

class Ghosts : public LeagueTest {
protected:
    static League::Statuses Filled(League::Statuses members, int64_t leagueId = LEAGUE_ID, int64_t tier = 0) {
        PublicUser::FillLeagueStatuses(tier, leagueId, 10, TestServer::START_TIME, members,
                                       PublicUser::ScorePattern(leagueId, 10));
        return members;
    }
};

TEST_F(Ghosts, TakeTheEmptyPlacesBelowTheWeakestScorer) {
    const auto members = Filled({Member(Me(), 2'000'000), Member(501, 0), Member(502, 900'000), Member(503, {})});
    ASSERT_EQ(members.size(), 10u);
    EXPECT_EQ(members[1]->owner, 502);

    std::set<int64_t> owners;
    // Places 2 to 9 must all be ghosts, so the members with zero or no total hold none of them.
    // The first ghost gets 855'000 to 900'000 points, at most 5 percent below member 502, and each
    // later one is measured against the ghost above it.
    for (size_t place = 2; place < members.size(); ++place) {
        const auto& ghost = *members[place];
        const int above = *members[place - 1]->totalScore;

        EXPECT_TRUE(ghost.isGhost);
        EXPECT_TRUE(owners.insert(ghost.owner).second);
        EXPECT_LE(ghost.totalScore, above);
        EXPECT_GE(ghost.totalScore, above * 0.95);
        EXPECT_EQ(*ghost.score1 + *ghost.score2 + *ghost.score3, ghost.totalScore);
        EXPECT_EQ(Music::GetMusic(*ghost.musicId2)->GetComposer(), LeagueSchedule::CurrentSchedule()->Composer2());
    }
}

TEST_F(Ghosts, StayAtZeroBehindAPlayerWithoutATotal) {
    const auto league = MakeGroup(Filled({Member(Me(), {})}));

    EXPECT_EQ(league->UserCount(), 10);
    EXPECT_TRUE(league->IsAllZeroScore());
    EXPECT_EQ(league->GetMyStatus()->Rank(), 1);
}

TEST_F(Ghosts, AreShuffledByTheLeagueIdAlone) {
    const auto ghostsOf = [](int64_t leagueId) { return Engine::Join("", Filled({Member(Me(), 900'000)}, leagueId)); };
    EXPECT_EQ(ghostsOf(5), ghostsOf(5));

    const auto orderOf = [](int64_t leagueId) {
        const PublicUser::ScorePattern pattern(leagueId, 10);
        std::vector<int> order;
        for (int i = 0; i < pattern.Count(); ++i) order.push_back(pattern[i].index);
        return order;
    };
    EXPECT_NE(orderOf(5), orderOf(6));
    EXPECT_TRUE(std::ranges::is_permutation(orderOf(5), std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Ghosts, LeaveAListAloneThatCannotBeFilled) {
    // A single member at zero who isn't the player gives no ghosts, whereas the player without a
    // total does get them in the test above.
    const League::Statuses tooMany(11, Member(501, 0)), noScorer{Member(501, 0)}, two{Member(Me(), 5), Member(501, 0)};

    EXPECT_EQ(Filled(tooMany), tooMany);
    EXPECT_EQ(Filled(noScorer), noScorer);
    EXPECT_EQ(Filled(two, LEAGUE_ID, /*tier=*/99), two);
}

TEST(GhostScores, AddUpToTheTotalWithinTheirBounds) {
    // For 900'000 the least part is 0.30 of the total. For 3'290'000 the cap of 1'100'000 decides:
    // two parts at the cap leave 1'090'000 to the third.
    struct Case {
        int total, least, most;
    };
    // Truncation leaves a few points to the last part.
    for (const Case c : {Case{0, 0, 0}, {900'000, 270'000, 330'003}, {3'290'000, 1'089'999, 1'100'003}}) {
        for (int seed = 0; seed < 50; ++seed) {
            int sum = 0;
            for (const GhostScore& part : GhostScore::Calculate(c.total, 1'100'000, 3, 0.30, 0.35, seed)) {
                EXPECT_GE(part.score, c.least);
                EXPECT_LE(part.score, c.most);
                sum += part.score;
            }
            EXPECT_EQ(sum, c.total);
        }
    }
}

}  // namespace
}  // namespace Testing
