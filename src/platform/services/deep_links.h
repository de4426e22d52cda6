#pragma once

#include <string>

#include "platform/runtime/delegate.h"

/// The links that the system hands to the game.
namespace Engine::DeepLinks {

inline constexpr const char* SCHEME = "velmarto";

/// Raised once for each link, at the start of a frame.
Listeners<const std::string&>& OnLink();

/// Hands the game a link. It arrives in the next frame in which anything listens.
void Post(std::string link);

}  // namespace Engine::DeepLinks
