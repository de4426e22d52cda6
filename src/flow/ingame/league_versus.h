#pragma once

#include <cstdint>

#include "content/stage/stage.h"
#include "platform/runtime/ref.h"

namespace Program::View::Content::Ingame::Play::Unit {
class GameLeague;
}

namespace Program::Presents::Helper {

/// Keeps the league panel on the nearest rival above the player's score. Once the first is passed, it shows the
/// player's own score in that place.
class LeagueVersus {
public:
    using Stage = Model::Service::Content::Stage;
    using Panel = Engine::Ref<View::Content::Ingame::Play::Unit::GameLeague>;

    /// Without players it only labels the panel.
    LeagueVersus(Panel panel, Engine::Shared<Stage::LeaguePlayers> players);

    /// Starts from the rival just above the player's place.
    void SetupLeague(uint32_t score);
    void UpdateLeagueStatus(uint32_t score);

    /// Held within 32 bits.
    static uint32_t GetLeaguePlayerScore(const Stage::LeaguePlayer& player);

private:
    bool HasPlayers() const { return players_ && players_->Count() > 0; }
    void SetLeagueVersus(int index);
    void SetLeagueScore(uint32_t score);

    Panel leagueView_;
    Engine::Shared<Stage::LeaguePlayers> players_;
    int leagueYourIndex_ = 0, leagueVersusIndex_ = 0;
    uint32_t leagueTargetScore_ = 0;
};

}  // namespace Program::Presents::Helper
