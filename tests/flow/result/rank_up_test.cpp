/*
 * Checks the marks on the ranking rows after the player has moved up within a league group.
 */
#include "controllers/result/rank_up_controller.h"
#include "support/models/league_test.h"

namespace Testing {
namespace {

using Program::Presents::Helper::RankUpController;
using LeagueRankUp = LeagueTest;

TEST_F(LeagueRankUp, MarksTheNewPlaceAndEveryoneWhoWasOvertaken) {
    using enum Program::View::Content::Ranking::LeagueRankingViewData::Result;

    const auto league =
        MakeGroup({Member(901, 500), Member(Me(), 400), Member(902, 300), Member(903, 200), Member(904, 100)});
    // Places count from 0: the player climbs from 3 to 1, passing 902 and 903. The members outside
    // that span keep their places and get no mark.
    const auto params = RankUpController::GetTotalParam(league, 3, 1);

    std::vector<decltype(None)> marks;
    for (const auto& row : *params->rankingViewDatas) marks.push_back(row->rankResult);
    EXPECT_EQ(marks, (std::vector{None, Up, Down, Down, None}));
    EXPECT_EQ(params->ranking, "Rank 2");
}

}  // namespace
}  // namespace Testing
