#pragma once

#include <vector>

#include "screens/loading/loading_pages.h"
#include "screens/ranking/league/league_ranking_view.h"

namespace Program::View::Content::Ranking::League {
class LeagueRankingLabel;
}

namespace Program::View::Content::Loading {

/// The head of the league's ranking, shown while a league play loads.
class LeagueLoadingPage : public BaseLoadingPage {
public:
    // Set by the scene.
    std::vector<Ref<Ranking::League::LeagueRankingLabel>> labels;
    Ref<Engine::Text> rankTitle, playerAndPrincipalsTitle, scoreTitle;  ///< Each may be missing.

    /// Labels beyond the rows keep what they show.
    void ResetViewDatas(const Shared<Ranking::LeagueRankingViewDatas>& viewDatas);
    void SetRankingTopLabel(const Ranking::League::LeagueRankingView::TopLabelData& titles);
};

}  // namespace Program::View::Content::Loading
