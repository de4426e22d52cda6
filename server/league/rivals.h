#pragma once

#include "server/game/world.h"
#include "server/league/standing.h"

namespace Server {

/// The rivals of a season that opens now, with the results that they already have.
std::vector<Standing> DrawRivals(const World& world, int64_t season, int tier);

/// Improves a rival's scores, at the time that was set for it.
void MakeComeback(Standing& rival);

}  // namespace Server
