#pragma once

#include "server/game/player.h"

namespace Server {

/// The entity that sums up all of a player's completed plays.
Value PlayStatistics(const Player& player);

}  // namespace Server
