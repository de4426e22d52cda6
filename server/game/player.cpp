/*
 * Reads and changes a user's balances, tickets, membership and daily counts directly in the
 * database. Credits and payments both end in one setter, which caps the balance and starts the
 * ticket clock where needed. Values are read anew on each call, so a change is seen by the next
 * read.
 */
#include "server/game/player.h"

#include <algorithm>
#include <limits>

namespace Server {
namespace {

/// The client keeps balances in 32 bits.
constexpr int64_t MAX_BALANCE = std::numeric_limits<int32_t>::max();

// A column name cannot be bound as a parameter, so each currency carries its whole update
// statement.
struct Purse {
    const char* column;
    const char* update;
    Code shortage;
};

Purse PurseOf(int64_t currency) {
    switch (currency) {
        case DIAMOND_ITEM:
            return {"diamond", "UPDATE users SET diamond = ? WHERE objectId = ?", Code::NotEnoughDiamonds};
        case GOLD_ITEM: return {"gold", "UPDATE users SET gold = ? WHERE objectId = ?", Code::NotEnoughGold};
        case TICKET_ITEM: return {"ticket", "UPDATE users SET ticket = ? WHERE objectId = ?", Code::NotEnoughTickets};
        default: throw std::logic_error("not a currency: " + std::to_string(currency));
    }
}

}  // namespace

Value Player::Profile() const {
    return database.Row("SELECT * FROM users WHERE objectId = ?", {id});
}

int64_t Player::Balance(int64_t currency) const {
    return Profile()[PurseOf(currency).column].Integer();
}

void Player::SetBalance(int64_t currency, int64_t amount) {
    // The clock starts when tickets drop from full to below the limit; otherwise time spent at
    // full would count as waiting. The check reads the old balance, so it must precede the update.
    const bool startsRecharging =
        currency == TICKET_ITEM && Balance(currency) >= TicketLimit() && amount < TicketLimit();
    if (startsRecharging) SetLastTicketCharge(world.now);
    // Only the upper end is capped, so callers must keep the amount from going negative, as Pay
    // does.
    database.Run(PurseOf(currency).update, {std::min(amount, MAX_BALANCE), id});
}

void Player::Credit(int64_t currency, int64_t amount) {
    SetBalance(currency, Balance(currency) + amount);
}

void Player::Pay(int64_t currency, int64_t amount) {
    const int64_t balance = Balance(currency);
    Require(balance >= amount, PurseOf(currency).shortage);
    SetBalance(currency, balance - amount);
}

void Player::RechargeTickets() {
    const int64_t term = catalogue.settings.ticketSeconds * int64_t{1000};
    if (term <= 0) return;

    const int64_t lastCharge = Profile()["lastTicketCharge"].Integer();
    // The count is the smaller of whole terms passed and free room. With a term of 10 minutes, 25
    // minutes passed and 7 of 10 tickets, it is min(2, 3) = 2. A balance above the limit makes it
    // negative.
    const int64_t count = std::min((world.now - lastCharge) / term, TicketLimit() - Balance(TICKET_ITEM));
    if (count <= 0) return;

    Credit(TICKET_ITEM, count);
    // The clock moves by the credited terms, not to now, so the 5 minutes left over in that case
    // count towards the next ticket.
    SetLastTicketCharge(lastCharge + count * term);
}

int Player::TicketLimit() const {
    const auto& limits = catalogue.ticketLimits;
    if (limits.empty()) return 1;
    // The row with the highest level not above the player's applies: with rows at 1 and 10, level
    // 9 uses the first. A level below all rows uses the first too.
    const auto above = limits.upper_bound(TotalLevel());
    return (above == limits.begin() ? above : std::prev(above))->second;
}

int64_t Player::TotalLevel() const {
    // Composers at levels 3 and 2 give 1 + 2 + 1 = 4.
    return 1 + database.Integer("SELECT SUM(stat - 1) FROM composers WHERE owner = ?", {id});
}

bool Player::IsMember() const {
    return world.now <= Profile()["memberUntil"].Integer();
}

int64_t Player::CountToday(Daily what) const {
    return database.Integer("SELECT count FROM dailyCounts WHERE owner = ? AND kind = ? AND day = ?",
                            {id, static_cast<int>(what), world.Today()});
}

void Player::AddToday(Daily what) {
    // The day is part of the row, so a new day counts afresh without a reset.
    database.Run("REPLACE INTO dailyCounts VALUES (?, ?, ?, ?)",
                 {id, static_cast<int>(what), world.Today(), CountToday(what) + 1});
}

void Player::SetLastTicketCharge(int64_t time) {
    database.Run("UPDATE users SET lastTicketCharge = ? WHERE objectId = ?", {time, id});
}

}  // namespace Server
