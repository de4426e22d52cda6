/*
 * Picks a piece for each of the day's league composers by the day number plus the resets used
 * today, modulo the composer's number of pieces; a composer without pieces leaves 0 in its slot.
 */
#include "server/game/rotation.h"

namespace Server {

std::array<int64_t, 3> RotationOf(const Player& player) {
    const int64_t today = player.world.Today();
    const int64_t turn = today + player.CountToday(Daily::RotationResets);

    std::array<int64_t, 3> rotation{};
    for (size_t slot = 0; slot < rotation.size(); ++slot) {
        const auto pieces = player.catalogue.PiecesOf(player.world.LeagueComposers(today)[slot]);
        // With turn 20 and 7 pieces the index is 6; one reset makes it 0.
        if (!pieces.empty()) rotation[slot] = pieces[turn % pieces.size()];
    }
    return rotation;
}

}  // namespace Server
