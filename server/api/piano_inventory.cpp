#include "server/api/call.h"
#include "server/game/goods.h"
#include "server/game/pianos.h"
#include "server/game/session.h"

namespace Server {
namespace {

Value FindOwned(const Player& player, int64_t piano) {
    return player.database.Row("SELECT * FROM pianos WHERE owner = ? AND pianoId = ?", {player.id, piano});
}

Value GetStatus(Call& call) {
    return call.world.database.Rows("SELECT * FROM pianos WHERE owner = ?", {call.Caller().id});
}

Value Equip(Call& call) {
    const Player& player = call.Caller();
    Require(!FindOwned(player, call.Id(0)).IsNull(), Code::PianoNotOwned);
    player.database.Run("UPDATE pianos SET equip = (pianoId = ?) WHERE owner = ?", {call.Id(0), player.id});
    return {};
}

Value Upgrade(Call& call) {
    Player& player = call.Caller();
    const Value piano = FindOwned(player, call.Id(0));
    Require(!piano.IsNull(), Code::PianoNotOwned);

    const int64_t level = piano["level"].Integer() + 1;
    player.Pay(GOLD_ITEM, Lookup(player.catalogue.pianoLevels, level, Code::PianoAtTopLevel).price);
    player.database.Run("UPDATE pianos SET level = ? WHERE objectId = ?", {level, piano["objectId"]});
    return FindOwned(player, call.Id(0));
}

/// The client names the last session that it remembers, which may be unfinished or an earlier account's. Such a one
/// proves nothing, but does not stand in the way of an achievement that needs no play.
Value TakePiano(Call& call) {
    Player& player = call.Caller();
    const int64_t code = call.Id(0);
    if (call.OptionalId(1)) call.Choice(1, Mode::League);
    const Value play = CompletedSession(player, call.OptionalId(2).value_or(0));

    const Piano& piano = Lookup(player.catalogue.pianos, code, Code::PianoUnavailable);
    Require(FindOwned(player, code).IsNull() && HasEarned(player, piano, play), Code::PianoUnavailable);
    Grant(player, code, 1);
    return {};
}

}  // namespace

Routes PianoInventoryRoutes() {
    return {
        {"getStatus", 0, GetStatus},
        {"equip", 1, Equip},
        {"upgrade", 1, Upgrade},
        {"takePiano", 3, TakePiano},
    };
}

}  // namespace Server
