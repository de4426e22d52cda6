#pragma once

#include "content/league/feed/league_feed.h"
#include "content/league/league_schedule.h"
#include "screens/lobby/lobby_view.h"

namespace Program::Presents {

/// Fills the lobby's league page.
class LobbyLeague {
public:
    /// Sets the texts that never change.
    explicit LobbyLeague(View::Content::LobbyView& view);

    /// Shows the current league to a player who has scored in it, and today's composers to any other.
    void ResetLayout();

    /// Marks that row of the feed as read.
    void ReadFeed(int index);

private:
    using League = Model::Service::Content::League;
    using Schedule = Engine::Shared<Model::Service::Content::LeagueSchedule>;

    View::Content::Lobby::LeaguePageUnit::MyLeaguePage& MyPage() const { return *view_->leaguePage->myLeaguePage; }
    void SetLeagueInfo(const League& league);
    void SetNoLeaguePage(const Schedule& schedule);
    void SetMyLeagueFeedData();
    void SetMyLeagueRankingData(const Engine::Shared<League>& league, const Schedule& schedule);

    Engine::Ref<View::Content::LobbyView> view_;
    Model::Service::Content::LeagueFeed::List feeds_;  ///< Those of the list's rows.
};

}  // namespace Program::Presents
