#pragma once

#include "server/game/player.h"

namespace Server {

/// Whether the pack is bought, or open to the player as a member. Its stages may then be played in any order.
bool IsPackOpen(const Player& player, int64_t pack);
bool HasBoughtPack(const Player& player, int64_t pack);

/// The code of the furthest stage that was cleared; 0 for none.
int64_t LastClearedStage(const Player& player, int64_t pack, Difficulty difficulty);

/// Whether this very stage was cleared, at its own difficulty or at one that covers it.
bool HasCleared(const Player& player, const Stage& stage);

/// Whether the client shows the stage as cleared or as a challenge.
bool IsPlayable(const Player& player, const Stage& stage);

/// Clears the stage and its easier forms, and gives the rewards of those that are new. The client credits the same.
void Clear(Player& player, const Stage& stage);

}  // namespace Server
