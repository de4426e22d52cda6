#pragma once

#include <string>

#include "core/singleton/singleton.h"

namespace Program::Model::Service::Implement {

/// While it is open, UriHandler gives http and https links to the browser, and follows the game's own:
///
///     velmarto://inapp/shop?category=musicpoint|gold|jewel
///     velmarto://inapp/inventory?piano=CODE
///     velmarto://inapp/tour?pack=CODE&difficult=easy|normal|tech|master&stage=CODE
///     velmarto://inapp/collection?music=CODE&composer=CODE
///     velmarto://apple/signin?...
///
/// Every parameter but "pack" is optional. The "inapp" links need a player who is signed in, and are refused during
/// a play, its result and a change of screen.
class UriImpl : public Core::InternalSingleton<UriImpl> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// Whether a refusal only says "not yet": the game's links are not open yet, no player has signed in, or a screen
    /// is changing.
    static bool IsRefusedForNow(const std::string& status);
};

}  // namespace Program::Model::Service::Implement
