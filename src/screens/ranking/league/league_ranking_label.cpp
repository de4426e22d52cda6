/*
 * Fills one league row in two steps: the base class writes the columns common to rankings, then
 * the league's own parts are written from the same data.
 */
#include "screens/ranking/league/league_ranking_label.h"

#include "platform/engine/graphics/image.h"

namespace Program::View::Content::Ranking::League {

void LeagueRankingLabel::SetLabel(const Shared<RankingViewData>& viewData) {
    RankingLabel::SetLabel(viewData);

    const auto member = ToViewData<LeagueRankingViewData>(viewData);
    // A failed cast gives a default row, so the league parts are still overwritten and a reused
    // row keeps nothing of its last member.
    const LeagueRankingViewData row = member ? *member : LeagueRankingViewData();
    if (topRankIcon) topRankIcon->SetRank(row.rank);
    if (composerImage) composerImage->SetSprite(row.composerIcon);
    SetTierDirection(row.tierResult);
    Elements::SetText(tierName, row.tierName);
    if (rewardObject) rewardObject->SetIcon(row.rewardType);
    if (leagueTierObject) {
        leagueTierObject->SetVisible(row.medalIconPath != nullptr);
        leagueTierObject->SetLeagueMedalImage(row.medalIconPath);
    }
}

void LeagueRankingLabel::SetTierDirection(LeagueRankingViewData::Result direction) {
    // None hides both icons; Up and Down each show one.
    if (tierUpIcon) tierUpIcon->SetVisible(direction == LeagueRankingViewData::Result::Up);
    if (tierDownIcon) tierDownIcon->SetVisible(direction == LeagueRankingViewData::Result::Down);
}

void LeagueRankingLabel::SetLineVisible(bool visible) {
    if (lineStatus) lineStatus->SetVisible(visible);
}

}  // namespace Program::View::Content::Ranking::League
