#pragma once

#include <chrono>
#include <optional>

#include "content/league/league.h"
#include "support/models/player_test.h"

namespace Testing {

/// A signed-in guest, and the means to join a real league group or to make one up.
class LeagueTest : public PlayerTest {
protected:
    using League = Program::Model::Service::Content::League;
    using Status = Engine::Shared<Program::Model::Domain::Entity::LeagueStatus>;

    static constexpr int64_t LEAGUE_ID = 77;

    void SetUp() override { SignUp(); }

    struct Players {
        League::GetPlayersResult result{};
        Engine::Shared<League> league;
        bool fromCache = false;
    };

    /// Joins the server's league and loads the group's status.
    void JoinLeague();
    Players LoadPlayers(bool forceWrite = false);

    /// Moves the server's clock, and the client's after it.
    void PassTime(std::chrono::milliseconds time);
    /// With entries of every kind good for a minute.
    static void EnableRankingCache();
    static void DisableRankingCache();

    static int64_t Me();
    static Status Member(int64_t owner, std::optional<int> total, const std::string& nickname = "Robert");
    /// Makes it the current group.
    static Engine::Shared<League> MakeGroup(League::Statuses members,
                                            std::chrono::milliseconds timeLeft = std::chrono::hours(12));
};

}  // namespace Testing
