#pragma once

#include "server/game/player.h"

namespace Server {

// What rankings and league groups show of somebody: the entity under "publicData".
Value PublicProfile(const Player& player);
Value PublicProfile(const Rival& rival);

}  // namespace Server
