#pragma once

#include "server/game/player.h"

namespace Server {

/// The row of the piano in use.
Value EquippedPiano(const Player& player);

/// What the piano in use adds to a play at its level; 0 when it has no such bonus.
int EquippedBonus(const Player& player, PianoBonus kind);

/// Whether the player has earned `piano`. Some achievements ask about one play: `play` is its completion's answer.
bool HasEarned(const Player& player, const Piano& piano, const Value& play);

}  // namespace Server
