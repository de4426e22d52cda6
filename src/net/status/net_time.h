#pragma once

#include <cstdint>

#include "core/singleton/singleton.h"
#include "net/http/http_message.h"
#include "platform/runtime/date_time.h"

namespace Program::Model::Service {

/// The game's clock: the server's time, carried forward by the monotonic clock so that the player cannot move it.
///
/// While it is not synced, milliseconds read -1, times the smallest calendar time, and days 0. The plain readers stand
/// still between two calls of Update, and so during a play; the Real ones read the clock at each call.
class NetTime : public Core::InternalSingleton<NetTime> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// Asks the server, waiting up to `timer` seconds. The clock is not synced until that succeeds.
    static void Resync(Core::Web::HttpCallback callback, float timer);
    static bool IsSynced();

    static int64_t TimeMs();
    static Engine::DateTime Time();
    /// Since the sync.
    static int64_t LocalTimeMs();
    /// Whole days since 0001-01-01.
    static int Day();
    static int DayOfMonth();
    static Engine::DayOfWeek DayOfWeek();

    static int64_t RealTimeMs();
    static Engine::DateTime RealTime();
    static int64_t RealLocalTimeMs();
    static int RealDay();
    static int RealDayOfMonth();
    static Engine::DayOfWeek RealDayOfWeek();

    /// The server's time as the system clock would carry it forward.
    static Engine::DateTime RealTimeBySystem();
    static int64_t NativeMonotonicTimeMs();

    /// Of the game's time zone. Only the two conversions use it; they give no less than 0.
    static int64_t UtcOffsetMs();
    static void SetUtcOffsetMs(int64_t ms);
    static int64_t ToUtcMs(int64_t ms);
    static int64_t FromUtcMs(int64_t ms);

    /// The seconds that the monotonic and the system clock may drift apart.
    static float SyncThresholds();
    static void SetSyncThresholds(float seconds);
    /// Marks the clock dirty when they have drifted further. Only an automatic resync clears the mark.
    static bool CheckDirty();
    static bool IsDirty();

    /// Whether Update resynchronises a clock that is dirty or not synced.
    static bool EnableAutosync();
    static void SetEnableAutosync(bool enabled);
    static Engine::Action StartAutosync();
    static void SetStartAutosync(Engine::Action action);
    static Engine::Delegate<void(bool succeeded)> EndAutosync();
    static void SetEndAutosync(Engine::Delegate<void(bool succeeded)> action);
    static bool IsCallAutosync();

    static void Update();
    static void AppSuspend() {}
    static void AppResume();
};

}  // namespace Program::Model::Service
