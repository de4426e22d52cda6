#pragma once

#include <string>

#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service {

/// The life of the process: opens the core services in their order, updates them, pauses and resumes them, and closes
/// them again. The services of later layers take part through AppHooks.
class App : public Core::InternalSingleton<App> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// Takes true on a suspend and false on a resume.
    using SuspendListener = Engine::Delegate<void(bool)>;

    /// Whether AppImpl opens, runs and closes with this service.
    static inline bool UseImpl = true;

    /// The orientations that the device allowed at start.
    static bool AutoRotationUp();
    static bool AutoRotationDown();
    static bool AutoRotationLeft();
    static bool AutoRotationRight();

    /// Runs `action` when the application closes, before anything else does. A key has one action.
    static void AddExtraCloseEvent(const std::string& key, Engine::Action action);
    static Engine::Action GetExtraCloseEvent(const std::string& key);
    static bool RemoveExtraCloseEvent(const std::string& key);

    /// While off, the adverts, the network, the CDN cache and the social network are not updated.
    static bool UpdateNetwork();
    static void SetUpdateNetwork(bool update);

    static void Update();
    static void LateUpdate();

    static void RegistSuspendListener(SuspendListener listener);
    /// Removes the first equal one.
    static bool UnregistSuspendListener(const SuspendListener& listener);
    static void ClearSuspendListeners();
    static void Suspend();
    static void Resume();

    /// Blacks the screen out and restarts softly; from then on this instance neither updates nor pauses. Works while
    /// the service is closed, and does nothing while a restart runs.
    static void Reset();
    static void Quit();
};

}  // namespace Program::Model::Service
