#pragma once

#include <string>

#include "platform/runtime/delegate.h"
#include "platform/services/deep_links.h"

namespace Engine {
class LinkSocket;
}

namespace Program {

/// Follows the link that started the game once the game can: as a phone keeps the link that opened an app, it waits
/// while the game's links are not yet open, while no player is signed in and while a screen changes. Any other
/// refusal drops it; one that leads nowhere is refused at once. `answered` hears once that it was taken or dropped; a
/// game that closes first never tells it. One link waits at a time: a newer one takes the place of the one that
/// waits, which then counts as taken.
void FollowWhenReady(std::string link, Engine::Delegate<void(const Engine::DeepLinks::Answer&)> answered = {});

/// Brings the game forward for each start of the program that has reached it through `links`, and hands the game
/// that start's link; a start without one is answered at once. A link that the game cannot follow yet is answered as
/// taken, and then waits as the link that started the game does; one that leads nowhere is refused at once, even
/// before the game's links are open.
void ServeLinks(Engine::LinkSocket& links, const Engine::Action& bringForward);

/// What the player reads of a refusal, the same whether the link started the game or reached the running one.
std::string RefusalLine(const std::string& status);
/// What the player reads of a link that started the game when the game closed before it could follow the link.
std::string ClosedFirstLine();

}  // namespace Program
