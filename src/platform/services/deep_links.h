#pragma once

#include <cstddef>
#include <string>

#include "platform/runtime/delegate.h"

/// The links that the system hands to the game.
namespace Engine::DeepLinks {

inline constexpr const char* SCHEME = "velmarto";
/// In bytes, for a link that starts the game and one handed to it alike. The longest that the game makes, an answer of
/// the Apple sign-in, takes a few kilobytes.
inline constexpr size_t LONGEST_LINK = 16384;
/// The status of a longer link's refusal.
inline constexpr const char* TOO_LONG = "too_long";

/// What the game made of a link, as soon as it has acted on it or refused it.
struct Answer {
    bool taken = false;
    std::string status;  ///< Why it was refused; empty when it was taken.
};

/// Hears the answer to one link, at most once. It may be empty.
using Reply = Delegate<void(const Answer&)>;

/// Raised once for each link, at the start of a frame.
Listeners<const std::string&, const Reply&>& OnLink();

/// Hands the game a link. It arrives in the next frame in which anything listens.
void Post(std::string link, Reply reply = {});

}  // namespace Engine::DeepLinks
