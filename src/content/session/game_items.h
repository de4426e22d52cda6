#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/profile/account.h"
#include "content/session/play_outcome.h"
#include "core/domain/play_types.h"

namespace Program::Model::Service::Content {

/// The shields and energy bonuses chosen for a play: the player's own, or to be bought with it. Null ones are skipped,
/// as is one to be bought that the shop does not sell.
using GameItems = std::vector<Engine::Shared<Account::GameItem>>;

/// The items as a start request names them.
struct GameItemOrder {
    std::vector<int64_t> storeGameItemCodes;
    std::vector<int64_t> useGameItemIds;
};

/// Whether they can all be used in a play and paid for. Analytics hears of each purchase that is tried.
PlayOutcome CheckOutGameItems(const GameItems& items);

GameItemOrder OrderGameItems(const GameItems& items);

/// Mirrors an accepted start on the profile: one of each owned item is used up, and the others are paid for.
void ChargeGameItems(const GameItems& items, Domain::Type::GameModeType mode);

/// The list as analytics reports it.
std::string DescribeGameItems(const GameItems& items);

}  // namespace Program::Model::Service::Content
