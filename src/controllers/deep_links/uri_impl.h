#pragma once

#include <optional>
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
/// Every parameter but "pack" is optional. A link that leads nowhere (an unknown host or path, a pack that is not in
/// the catalogue) is refused first, wherever the game is. The "inapp" links then need a player who is signed in, and
/// are refused during a play, its result and a change of screen.
class UriImpl : public Core::InternalSingleton<UriImpl> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// Why a link of the game's scheme leads nowhere, as the game would refuse it once open; none for one that it
    /// follows when it can. It holds before the game's links are open too, except that any pack passes until the tour
    /// catalogue is open.
    static std::optional<std::string> RefusalOf(const std::string& link);

    /// Whether a refusal only says "not yet": the game's links are not open yet, no player has signed in, or a screen
    /// is changing.
    static bool IsRefusedForNow(const std::string& status);
};

}  // namespace Program::Model::Service::Implement
