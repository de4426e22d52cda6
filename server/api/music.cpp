/*
 * Reports composer levels and the day's three rotation pieces, and sells a new rotation. Reset
 * counts are kept per day through the Player, and the reset handler answers with the same list as
 * GetRotationList.
 */
#include "server/api/call.h"
#include "server/game/rotation.h"

namespace Server {
namespace {

/// Composer levels are public, so any user's may be asked for.
Value GetStatus(Call& call) {
    const Player player(call.world, call.Id(0));
    Require(!player.Profile().IsNull(), Code::NoUser);
    return player.database.Rows("SELECT * FROM composers WHERE owner = ?", {player.id});
}

Value GetRotationList(Call& call) {
    const Player& player = call.Caller();
    const auto pieces = RotationOf(player);
    return Object{
        {"objectId", player.id},
        {"owner", player.id},
        {"music1", pieces[0]},
        {"music2", pieces[1]},
        {"music3", pieces[2]},
        {"resetCount", player.CountToday(Daily::RotationResets)},
        {"expiredAt", call.world.EndOfDay(call.world.Today())},
    };
}

Value RotationListReset(Call& call) {
    Player& player = call.Caller();
    // The price depends on the resets already made today, so it is paid before the count goes up.
    // The list is built last, so its resetCount includes this reset.
    player.Pay(DIAMOND_ITEM, player.catalogue.ResetPricesAfter(player.CountToday(Daily::RotationResets)).rotation);
    player.AddToday(Daily::RotationResets);
    return GetRotationList(call);
}

}  // namespace

Routes MusicRoutes() {
    return {
        {"getStatus", 1, GetStatus},
        {"getRotationList", 0, GetRotationList},
        {"rotationListReset", 0, RotationListReset},
    };
}

}  // namespace Server
