/*
 * Writes all five column titles in one go, so a title left out of the data is replaced by empty
 * text.
 */
#include "screens/ranking/league/league_ranking_view.h"

namespace Program::View::Content::Ranking::League {

void LeagueRankingView::SetTopLabel(const TopLabelData& titles) {
    SetRankTitle(titles.rank);
    SetPlayerAndPrincipalsTitle(titles.playerAndPrincipals);
    SetScoreTitle(titles.score);
    SetPlacementTitle(titles.placement);
    SetRewardTitle(titles.reward);
}

}  // namespace Program::View::Content::Ranking::League
