#pragma once

#include <cstdint>

#include "core/singleton/singleton.h"

namespace Program::Model::Service::Content {

/// Counts the membership down. Publishes "account.subscription.updatedms" and "account.subscribing" as they change.
class SubscriptionUpdater : public Core::ContentsSingleton<SubscriptionUpdater> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// Off during a play.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// -1 without a membership; 0 while off, signed out, or without the server's time.
    static int64_t RemainMs();

    static void Update();
};

}  // namespace Program::Model::Service::Content
