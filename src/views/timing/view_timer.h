#pragma once

#include <cstdint>

#include "foundation/time/dynamic_timer.h"
#include "platform/runtime/shared.h"

namespace Program::View {

/// The millisecond clocks that the countdowns of views run on.
class ViewTimer {
public:
    enum class Function {
        Lossy,    ///< Scaled frame time.
        Strict,   ///< The application's monotonic clock.
        Network,  ///< Server time.
    };

    using TimeMsFunction = Ext::Timer::TimeMsFunction;

    // The application installs these two clocks; until then they are empty.
    static TimeMsFunction OnGetTimeMsStrict();
    static void SetOnGetTimeMsStrict(TimeMsFunction clock);
    static TimeMsFunction OnGetTimeMsNetwork();
    static void SetOnGetTimeMsNetwork(TimeMsFunction clock);

    static int64_t GetTimeMsLossy();
    /// These two read 0 while their clock is not installed.
    static int64_t GetTimeMsStrict();
    static int64_t GetTimeMsNetwork();

    static TimeMsFunction GetTimeMsFunction(Function function);

    static Engine::Shared<Ext::Timer> CreateTimer(Function function, int64_t offsetMs, int64_t durationMs);
    static Engine::Shared<Ext::DynamicTimer> CreateDynamicTimer(Function function, int64_t offsetMs,
                                                                int64_t durationMs);
};

}  // namespace Program::View
