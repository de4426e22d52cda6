#pragma once

#include "controllers/league/league_helper.h"

namespace Program::Presents::Helper {

/// Shows the ended season's ranking, if the player scored in it, and then any change of tier. `done` does not run
/// after a soft restart.
void OpenSeasonOffFlow(const LeagueHelper::SeasonOffData& season, Engine::Action done);

}  // namespace Program::Presents::Helper
