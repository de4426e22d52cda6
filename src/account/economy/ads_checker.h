#pragma once

#include "core/singleton/singleton.h"

namespace Program::Model::Service::Content {

/// Decides whether the shop may offer a ticket for watching an advert.
class AdsChecker : public Core::ContentsSingleton<AdsChecker> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    static bool IsAvailable() { return IsAvailableByTicket() && IsAvailableByLimit(); }

    /// Whether the player has no ticket left.
    static bool IsAvailableByTicket();

    /// Whether today's adverts are not used up. Starts the profile's count afresh when a new day has begun.
    static bool IsAvailableByLimit();

    static int LimitAdCount();
};

}  // namespace Program::Model::Service::Content
