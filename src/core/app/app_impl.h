#pragma once

#include <cstdint>

#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"

namespace Program {
class EventSystem;
}

namespace Program::Model::Service::Implement {

/// What the application does for this game rather than for any: built-in content, sound, charts, the view layer's
/// clocks and texts, the back key's first stop, and the soft restart after a long stay in the background.
class AppImpl : public Core::InternalSingleton<AppImpl> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// The steps that later layers supply, in the order in which they run. An empty one is skipped.
    struct Hooks {
        // While opening.
        Engine::Action loadLocaleSheet, openLocale;
        Engine::Delegate<int64_t()> netTimeMs;  ///< The views' network clock; 0 while the server time is closed.
        Engine::Action loadContentSheets, openConfig;
        Engine::Action forceBuiltInFiles;  ///< Sets the CDN cache's mode.
        Engine::Action bindTopBarToShop;

        // Every frame. The last two must themselves check that their service is open.
        Engine::Action updateBgmManager, updateTicketCharger, updateSubscription;
    };
    static Hooks& GetHooks();

    /// The locale text behind a view-text key, or -1.
    static int64_t ToLocaleCode(int64_t viewLocaleCode);

    static void Update();
    static void Suspend();
    static void Resume();

    /// Blacks the screen out at once. Works while the service is closed.
    static void Reset();

    /// Whether the music player and the menu music are updated.
    static bool UpdateBgm();
    static void SetUpdateBgm(bool update);

    /// While auto reset is on, a resume after more than this many seconds restarts softly.
    static float BackgroundTimeThresholds();
    static void SetBackgroundTimeThresholds(float seconds);
    static bool EnableAutoReset();
    static void SetEnableAutoReset(bool enabled);
    /// Runs just before such a restart.
    static Engine::Action OnAutoReset();
    static void SetOnAutoReset(Engine::Action action);

    static void SetEventSystem(Engine::Ref<EventSystem> eventSystem);
    /// Whether pointer events reach the interface; false without an event system.
    static bool EnableInput();
    static void SetEnableInput(bool enabled);

    static void EnableAutoRotation();
    static void DisableAutoRotation();
};

}  // namespace Program::Model::Service::Implement
