/*
 * Chooses which league feeds the lobby lists and builds a row for each, reading the current league
 * afresh for membership, picture and rank.
 */
#include "flow/lobby/league_feed_helper.h"

#include <algorithm>

#include "controllers/league/league_helper.h"
#include "controllers/ranking/league_ranking_helper.h"
#include "foundation/time/time_extension.h"
#include "views/timing/view_timer.h"

namespace Program::Presents::Helper {

using Model::Service::Content::League;
using View::ViewTimer;

LeagueFeedHelper::LeagueFeed::List LeagueFeedHelper::SetFeedViewDatas(const LeagueFeed::List& feeds, Rows& target) {
    const auto league = League::CurrentLeague();

    LeagueFeed::List listed = feeds;
    // Without a current league no owner can be a member, so every feed goes and the target ends up
    // empty.
    std::erase_if(listed, [&league](const auto& feed) { return !league || !league->GetUser(feed->Owner()); });

    target.Clear();
    // Rows are added in the order of the returned list, so row 3 belongs to feed 3;
    // LobbyLeague::ReadFeed relies on that.
    for (const auto& feed : listed) target.Add(GetFeedViewData(*feed));
    return listed;
}

Engine::Shared<LeagueFeedHelper::Row> LeagueFeedHelper::GetFeedViewData(const LeagueFeed& feed) {
    const int64_t createdMs = Ext::TimeExtension::DateTimeToUnixTimeMs(feed.CreatedAt());
    return Engine::MakeShared<Row>(Row{
        .feedIconData = GetFeedIconData(feed),
        .message = feed.Message(),
        .timer = ViewTimer::CreateTimer(ViewTimer::Function::Network, createdMs, 0),
        .isNew = feed.IsNew(),
    });
}

LeagueFeedHelper::Icon::Data LeagueFeedHelper::GetFeedIconData(const LeagueFeed& feed) {
    const auto league = League::CurrentLeague();
    // A negative rank is raised to 0, and an owner who has left the league gives a null user.
    return {
        .feedType = feed.IsNotice() ? Icon::FeedType::Notice : Icon::FeedType::ActiveLog,
        .composerImage = LeagueRankingHelper::GetBestComposerIcon(league ? league->GetUser(feed.Owner()) : nullptr),
        .rank = std::max(0, LeagueHelper::FindRank(feed.Owner(), league)),
    };
}

}  // namespace Program::Presents::Helper
