#pragma once

#include "server/game/player.h"

namespace Server {

/// A message for the postbox: a gift when it has an item, a notice otherwise.
struct Letter {
    std::string subject, text;
    std::optional<int64_t> item, quantity;
    std::optional<int64_t> lifetime;  ///< In milliseconds; it never expires without one.
};

/// Returns the message's id.
int64_t Post(Player& player, const Letter& letter);

void PostWelcome(Player& player);
void PostSeasonPrize(Player& player, int place, const Prize& prize);

/// Posts a member's gift of the day, unless it has been posted.
void PostMemberGift(Player& player);

}  // namespace Server
