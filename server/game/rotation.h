#pragma once

#include "server/game/player.h"

namespace Server {

/// Today's three pieces that the player may take to the league without owning them: one by each of its composers.
std::array<int64_t, 3> RotationOf(const Player& player);

}  // namespace Server
