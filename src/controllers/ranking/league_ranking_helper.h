#pragma once

#include "content/league/league.h"
#include "screens/ranking/league/league_ranking_view.h"

namespace Program::Model::Service::Content {
class Composer;
}

namespace Program::Presents::Helper {

/// Turns the members of a league group into the rows of a list.
class LeagueRankingHelper {
public:
    using Group = Engine::Shared<Model::Service::Content::League>;
    using User = Engine::Shared<Model::Service::Content::LeagueUser>;
    using ComposerPtr = Engine::Shared<Model::Service::Content::Composer>;
    using Rows = View::Content::Ranking::LeagueRankingViewDatas;
    using TopLabelData = View::Content::Ranking::League::LeagueRankingView::TopLabelData;

    /// Whose banner stands for a member without a record.
    static constexpr int64_t DEFAULT_LEAGUE_COMPOSER_CODE = 12;

    /// How many places at the top move up a tier, and how many at the bottom move down.
    static int LeaguePromoteRankRange();
    static int LeagueDemoteRankRange();

    /// Appends the members by their scores for that composer, or without one by their totals, and focuses the player.
    static void SetLeagueRankingViewDatas(const Group& league, const ComposerPtr& composer, Rows& viewDatas);

    /// The same, each with the tier and the prize that the place earns.
    static void SetLeagueResultRankingViewDatas(const Group& league, const ComposerPtr& composer, Rows& viewDatas);

    // The column titles in the player's language. The three screens share the player column's row of the sheet, but
    // each has its own words for when the sheet lacks it.

    /// All five, over the ended season's result.
    static TopLabelData GetResultTopLabelData();
    /// Rank, players and score, over the standings on a league play's loading screen.
    static TopLabelData GetLoadingTopLabelData();
    /// Rank, players and score, over the new standings after a league play; rank and score as the league screen has
    /// them.
    static TopLabelData GetRankUpTopLabelData();

    /// That composer's banner; without one, that of the member's best record, or else the default.
    static Engine::Shared<Engine::Sprite> GetComposerIcon(const User& user, const ComposerPtr& composer);

    /// Null without a record, and while the banners are not loaded.
    static Engine::Shared<Engine::Sprite> GetBestComposerIcon(const User& user);

    /// None for all but the three currencies.
    static View::Common::RewardObject::Icon ToRewardIcon(Model::Domain::Type::ItemCategoryType itemType);
};

}  // namespace Program::Presents::Helper
