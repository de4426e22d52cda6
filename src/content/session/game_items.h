#pragma once

#include <vector>

#include "account/profile/account.h"

namespace Program::Model::Service::Content {

/// The shields and energy bonuses chosen for a play: the player's own, or to be bought with it. Null ones are skipped.
using GameItems = std::vector<Engine::Shared<Account::GameItem>>;

}  // namespace Program::Model::Service::Content
