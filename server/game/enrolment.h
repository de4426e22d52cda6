#pragma once

#include "server/game/sign_in.h"

namespace Server {

/// Refuses the request unless `nickname` keeps the sheets' rules and nobody has it, a rival included.
void RequireFreeNickname(World& world, const std::string& nickname);

/// Makes the user of `login`, with all that a new player starts with. Returns the user's id.
int64_t CreateUser(World& world, const Login& login, const std::string& nickname, int channel);

}  // namespace Server
