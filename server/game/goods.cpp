/*
 * Hands out items of the catalogue and answers what a player owns or may use. A grant branches on
 * the item's kind: currencies go to balances, patterns and pianos become ownership rows,
 * consumables are stocked, and a membership extends a date. Ownership inserts ignore duplicates,
 * so giving the same thing twice leaves one row.
 */
#include "server/game/goods.h"

namespace Server {
namespace {

/// A pattern comes with the easier ones of its piece, as the client takes for granted.
void UnlockWithEasier(Player& player, const Pattern& granted) {
    for (const auto& [code, pattern] : player.catalogue.patterns)
        if (pattern.music == granted.music && Covers(granted.difficulty, pattern.difficulty)) Unlock(player, code);
}

std::vector<Receipt> ExtendMembership(Player& player, int64_t days) {
    // The locked patterns must be collected before the update. Once the membership runs, every
    // pattern counts as unlocked and the list would be empty, as it is for someone who is already
    // a member.
    std::vector<Receipt> opened;
    for (const auto& [code, pattern] : player.catalogue.patterns)
        if (!IsUnlocked(player, code)) opened.push_back({code, 1, "subscribeTourPackBenefit"});

    // Time is added to the later of now and the current end. With 10 days left, 30 more give 40; a
    // lapsed membership starts again from now.
    player.database.Run(
        "UPDATE users SET memberUntil = MAX(memberUntil, ?) + ?, memberDays = memberDays + ? WHERE objectId = ?",
        {player.world.now, days * DAY, days, player.id});
    return opened;
}

void Stock(Player& player, int64_t item, int64_t quantity) {
    player.database.Run(
        "INSERT INTO items (owner, itemId, quantity) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET quantity = quantity + excluded.quantity",
        {player.id, item, quantity});
}

}  // namespace

std::vector<Receipt> Grant(Player& player, int64_t item, int64_t quantity, const std::string& tag) {
    // An item that the catalogue lacks makes this lookup throw, before anything is given.
    const Item& row = player.catalogue.items.at(item);
    std::vector<Receipt> receipts;

    switch (row.kind) {
        case Item::Kind::Diamond: player.Credit(DIAMOND_ITEM, quantity); break;
        case Item::Kind::Gold: player.Credit(GOLD_ITEM, quantity); break;
        case Item::Kind::Ticket: player.Credit(TICKET_ITEM, quantity); break;
        // Owning a pattern or a piano is a yes or no, so the quantity affects only the receipt.
        case Item::Kind::Pattern: UnlockWithEasier(player, player.catalogue.patterns.at(item)); break;
        case Item::Kind::Piano:
            player.database.Run("INSERT OR IGNORE INTO pianos (owner, pianoId) VALUES (?, ?)", {player.id, item});
            break;
        case Item::Kind::Shield:
        case Item::Kind::Energy: Stock(player, item, quantity); break;
        // The sheet's amount is the days in one item: 30 days at a quantity of 2 extend by 60.
        case Item::Kind::Membership: receipts = ExtendMembership(player, row.amount * quantity); break;
    }

    receipts.push_back({item, quantity, tag});
    return receipts;
}

const Product& ProductOnSale(const World& world, const std::map<int64_t, Product>& products, int64_t code) {
    const Product& product = Lookup(products, code, Code::NotForSale);
    // A missing start or end is replaced by the present time, which leaves that side open. Both
    // limits are inclusive.
    Require(product.startAt.value_or(world.now) <= world.now && world.now <= product.endAt.value_or(world.now),
            Code::NotForSale);
    return product;
}

void UseItem(Player& player, int64_t item) {
    // Test and removal are one statement, so the stock cannot fall below 0 here; no returned row
    // means that nothing was taken.
    const bool used = player.database.Exists(
        "UPDATE items SET quantity = quantity - 1 WHERE owner = ? AND itemId = ? AND quantity > 0 RETURNING 1",
        {player.id, item});
    Require(used, Code::NotEnoughItems);
}

bool IsUnlocked(const Player& player, int64_t pattern) {
    // Membership opens patterns without storing them, so they close again when it ends unless they
    // are owned.
    return player.IsMember() ||
           player.database.Exists("SELECT 1 FROM patterns WHERE owner = ? AND patternId = ?", {player.id, pattern});
}

void Unlock(Player& player, int64_t pattern) {
    player.database.Run("INSERT OR IGNORE INTO patterns VALUES (?, ?)", {player.id, pattern});
}

}  // namespace Server
