#pragma once

#include "content/league/feed/league_feed.h"
#include "screens/lobby/league/league_feed_label.h"

namespace Program::Presents::Helper {

/// Turns the league's feed into the rows of the lobby's list.
class LeagueFeedHelper {
public:
    using LeagueFeed = Model::Service::Content::LeagueFeed;
    using Row = View::Content::Lobby::LeaguePageUnit::LeagueFeedViewData;
    using Rows = View::Content::Lobby::LeaguePageUnit::LeagueFeedViewDatas;
    using Icon = View::Content::Lobby::LeaguePageUnit::LeagueFeedIcon;

    /// Replaces the target's rows with the feeds about members of the current group. Gives those feeds, row by row.
    static LeagueFeed::List SetFeedViewDatas(const LeagueFeed::List& feeds, Rows& target);
    static Engine::Shared<Row> GetFeedViewData(const LeagueFeed& feed);
    static Icon::Data GetFeedIconData(const LeagueFeed& feed);
};

}  // namespace Program::Presents::Helper
