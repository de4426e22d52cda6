/*
 * Lists a player's messages and hands over the gifts attached to them. CurrentMessages decides
 * what counts as current, for the list and for claiming everything at once; Open marks a message
 * and grants its attachment, and the handlers push the receipts to the client.
 */
#include "server/api/call.h"
#include "server/game/goods.h"
#include "server/game/letters.h"

namespace Server {
namespace {

/// Newest first: the gifts that are still to be claimed, and all notices.
Array CurrentMessages(const Player& player) {
    // A message is still current at the very moment of expiredAt, and GetItem draws the line at
    // the same place.
    return player.database.Rows(
        "SELECT * FROM messages WHERE owner = ? AND (status = 0 OR item IS NULL) "
        "AND (expiredAt IS NULL OR expiredAt >= ?) ORDER BY objectId DESC",
        {player.id, player.world.now});
}

/// Returns the receipts of the attachment; a notice has none.
std::vector<Receipt> Open(Player& player, const Value& message) {
    player.database.Run("UPDATE messages SET status = 1 WHERE objectId = ?", {message["objectId"]});
    if (message["item"].IsNull()) return {};
    return Grant(player, message["item"].Integer(), message["quantity"].Integer(), "post_attachment");
}

Value GetStatus(Call& call) {
    call.RequireLanguage(0);
    // Posted before the messages are read, so that a gift that is due appears in this same reply.
    PostMemberGift(call.Caller());

    Array messages = CurrentMessages(call.Caller());
    const int limit = call.world.catalogue.settings.postboxSize;
    const bool over = std::ssize(messages) > limit;
    // The query puts the newest first, so the oldest are cut: with a limit of 50 and 53 messages,
    // the newest 50 are sent and `over` is true.
    if (over) messages.resize(limit);
    return Object{{"over", over}, {"msg", messages}};
}

Value GetItem(Call& call) {
    Player& player = call.Caller();
    const Value message =
        player.database.Row("SELECT * FROM messages WHERE objectId = ? AND owner = ?", {call.Id(0), player.id});
    Require(!message.IsNull(), Code::NoMessage);
    // Refuses a second claim, since Open sets the status to 1 before it grants.
    Require(message["status"].Integer() == 0, Code::MessageOpened);
    Require(message["expiredAt"].IsNull() || message["expiredAt"].Integer() >= call.world.now, Code::MessageExpired);

    call.world.PushReceipts(Open(player, message));
    return {};
}

Value GetItemAll(Call& call) {
    std::vector<Receipt> receipts;
    // The postbox limit does not apply here, so gifts that GetStatus cut from the list are claimed
    // too. Notices are skipped and keep their status.
    for (const Value& message : CurrentMessages(call.Caller())) {
        if (message["item"].IsNull()) continue;
        std::ranges::copy(Open(call.Caller(), message), std::back_inserter(receipts));
    }
    call.world.PushReceipts(receipts);
    return {};
}

}  // namespace

Routes PostboxRoutes() {
    return {
        {"getStatus", 1, GetStatus},
        {"getItem", 1, GetItem},
        {"getItemAll", 0, GetItemAll},
    };
}

}  // namespace Server
