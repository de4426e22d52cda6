#pragma once

#include <string>

#include "platform/runtime/delegate.h"

namespace Engine {
class LinkSocket;
}

namespace Program {

/// Follows the link that started the game once the game can: as a phone keeps the link that opened an app, it waits
/// while the game's links are not yet open, while no player is signed in and while a screen changes. Any other
/// refusal drops it, and is told to `refused` with its status.
void FollowWhenReady(std::string link, Engine::Delegate<void(const std::string&)> refused = {});

/// Brings the game forward for each start of the program that has reached it through `links`, and hands the game
/// that start's link; a start without one is answered at once.
void ServeLinks(Engine::LinkSocket& links, const Engine::Action& bringForward);

/// What the player reads of a refusal, the same whether the link started the game or reached the running one.
std::string RefusalLine(const std::string& status);

}  // namespace Program
