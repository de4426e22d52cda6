/*
 * Puts column titles above a league's list and passes rows on to that list. The titles are
 * independent texts, set singly or together through SetTopLabel, while the rows and their
 * scrolling belong to the list view.
 */
#pragma once

#include "screens/ranking/league/league_ranking_list_view.h"

namespace Program::View::Content::Ranking::League {

/// A league's ranking under its column titles, each of which may be missing.
class LeagueRankingView : public BaseView {
public:
    // Each title defaults to empty, so a caller can name just the ones it has.
    struct TopLabelData {
        std::string rank = {}, playerAndPrincipals = {}, score = {}, placement = {}, reward = {};
    };

    // Set by the scene.
    Ref<LeagueRankingListView> listView;
    Ref<Engine::Text> rank, playerAndPrincipals, score, placement, reward;

    // Dereferences without a test: unlike the titles, the list must be set in the scene.
    LeagueRankingListView& ListView() const { return *listView; }
    // Has no effect until the list has its controller, so create the list first.
    void ResetViewDatas(Shared<LeagueRankingViewDatas> viewDatas) { listView->ResetViewDatas(std::move(viewDatas)); }
    void SetTopLabel(const TopLabelData& titles);

    std::string RankTitle() const { return Elements::TextOf(rank); }
    void SetRankTitle(std::string_view text) { Elements::SetText(rank, text); }
    std::string PlayerAndPrincipalsTitle() const { return Elements::TextOf(playerAndPrincipals); }
    void SetPlayerAndPrincipalsTitle(std::string_view text) { Elements::SetText(playerAndPrincipals, text); }
    std::string ScoreTitle() const { return Elements::TextOf(score); }
    void SetScoreTitle(std::string_view text) { Elements::SetText(score, text); }
    std::string PlacementTitle() const { return Elements::TextOf(placement); }
    void SetPlacementTitle(std::string_view text) { Elements::SetText(placement, text); }
    std::string RewardTitle() const { return Elements::TextOf(reward); }
    void SetRewardTitle(std::string_view text) { Elements::SetText(reward, text); }
};

}  // namespace Program::View::Content::Ranking::League
