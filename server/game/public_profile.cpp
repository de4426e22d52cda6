/*
 * Gives a real player and a catalogue rival the same four-member entity: the player's comes from
 * the stored profile, equipped piano and total level, the rival's from its own fields, so both fit
 * one list.
 */
#include "server/game/public_profile.h"

#include "server/game/pianos.h"

namespace Server {
namespace {

Value Entity(const Value& nickname, const Value& piano, const Value& pianoLevel, const Value& level) {
    return Object{{"nickname", nickname}, {"pianoId", piano}, {"pianoLevel", pianoLevel}, {"level", level}};
}

}  // namespace

Value PublicProfile(const Player& player) {
    const Value piano = EquippedPiano(player);
    return Entity(player.Profile()["nickname"], piano["pianoId"], piano["level"], player.TotalLevel());
}

Value PublicProfile(const Rival& rival) {
    return Entity(rival.nickname, rival.piano, rival.pianoLevel, rival.level);
}

}  // namespace Server
