#pragma once

#include "screens/labels/league_tier_object.h"
#include "screens/ranking/league/league_ranking_view_data.h"
#include "screens/ranking/league/top_rank_icon.h"

namespace Program::View::Content::Ranking::League {

/// One row of a league's ranking. Every part may be missing.
class LeagueRankingLabel : public RankingLabel {
public:
    // Set by the scene.
    Ref<TopRankIcon> topRankIcon;
    Ref<Common::LeagueTierObject> leagueTierObject;
    Ref<Engine::Image> composerImage;
    Ref<SharedStatus> tierUpIcon, tierDownIcon;
    Ref<Engine::Text> tierName;
    Ref<Common::RewardObject> rewardObject;
    Ref<SharedStatus> lineStatus;  ///< The line between two rows.

    /// A row that is not a league's leaves the league's parts empty.
    void SetLabel(const Shared<RankingViewData>& viewData) override;
    void SetTierDirection(LeagueRankingViewData::Result direction);
    void SetLineVisible(bool visible);
};

}  // namespace Program::View::Content::Ranking::League
