#pragma once

#include <string>

namespace Program {

/// Follows the link that started the game once the game can: as a phone keeps the link that opened an app, it waits
/// while the game's links are not yet open, while no player is signed in and while a screen changes. Any other
/// refusal drops it.
void FollowWhenReady(std::string link);

}  // namespace Program
