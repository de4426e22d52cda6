/*
 * Writes messages into a player's postbox: the welcome, season prizes and the daily gift of
 * members. They all go through one insert, and a gift's item is only recorded in the message here,
 * not credited.
 */
#include "server/game/letters.h"

#include <fmt/core.h>

namespace Server {
namespace {

constexpr int64_t GIFT_LIFETIME = 30 * DAY;
constexpr int WELCOME_GOLD = 1000;
constexpr int MEMBER_DIAMONDS = 10;

}  // namespace

int64_t Post(Player& player, const Letter& letter) {
    // A lifetime becomes an absolute end, counted from the request's time; without one an empty
    // Value is stored.
    const Value expiry = letter.lifetime ? Value(player.world.now + *letter.lifetime) : Value();
    return player.database.Integer(
        "INSERT INTO messages (owner, subject, description, item, quantity, expiredAt) VALUES (?, ?, ?, ?, ?, ?) "
        "RETURNING objectId",
        {player.id, letter.subject, letter.text, letter.item, letter.quantity, expiry});
}

void PostWelcome(Player& player) {
    // Item, quantity and lifetime are left out, which makes this a notice that does not expire.
    Post(player, {"Welcome to Velmarto",
                  "Begin with the tour: each stage that you clear adds its piece to your collection.\n"
                  "The league meets every day, with three composers on the programme."});
    Post(player,
         {"For your first recital", "A little gold, with our best wishes.", GOLD_ITEM, WELCOME_GOLD, GIFT_LIFETIME});
}

void PostSeasonPrize(Player& player, int place, const Prize& prize) {
    Post(player, {"League prize", fmt::format("You finished the season in place {}.", place), prize.item,
                  prize.quantity, GIFT_LIFETIME});
}

void PostMemberGift(Player& player) {
    // The day's count makes repeated calls harmless: the first raises it, and later ones on the
    // same day return here.
    if (!player.IsMember() || player.CountToday(Daily::MemberGifts) > 0) return;
    player.AddToday(Daily::MemberGifts);
    Post(player,
         {"Today's Prestige gift", "Thank you for being a member.", DIAMOND_ITEM, MEMBER_DIAMONDS, GIFT_LIFETIME});
}

}  // namespace Server
