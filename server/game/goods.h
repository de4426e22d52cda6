#pragma once

#include "server/game/player.h"

namespace Server {

/// Gives any item of the item sheet. Returns the receipts that tell the client of it: the item's under `tag`, and for
/// a membership those of the patterns that it opens.
std::vector<Receipt> Grant(Player& player, int64_t item, int64_t quantity, const std::string& tag = "");

/// A product that is on sale now; refuses the request for any other code.
const Product& ProductOnSale(const World& world, const std::map<int64_t, Product>& products, int64_t code);

/// Takes one shield or energy item from the player's stock; refuses the request when there is none.
void UseItem(Player& player, int64_t item);

/// Whether the player may play `pattern`: by owning it, or as a member.
bool IsUnlocked(const Player& player, int64_t pattern);
void Unlock(Player& player, int64_t pattern);

}  // namespace Server
