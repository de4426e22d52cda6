/*
 * Keeps two replaceable clocks for the whole process and builds timers on them or on the engine's
 * own clock. A timer is given the clock function that is installed when it is created, so the
 * application has to install its clocks first; replacing one later changes what the static getters
 * read, not what was handed out.
 */
#include "views/timing/view_timer.h"

#include <utility>

#include "platform/engine/scene/time.h"
#include "platform/runtime/math.h"

namespace Program::View {

namespace {

struct Clocks {
    ViewTimer::TimeMsFunction strict, network;
};

// The static is built on the first call, so a clock can be installed even while other globals are
// still being initialized.
Clocks& Installed() {
    static Clocks clocks;
    return clocks;
}

}  // namespace

ViewTimer::TimeMsFunction ViewTimer::OnGetTimeMsStrict() {
    return Installed().strict;
}

void ViewTimer::SetOnGetTimeMsStrict(TimeMsFunction clock) {
    Installed().strict = std::move(clock);
}

ViewTimer::TimeMsFunction ViewTimer::OnGetTimeMsNetwork() {
    return Installed().network;
}

void ViewTimer::SetOnGetTimeMsNetwork(TimeMsFunction clock) {
    Installed().network = std::move(clock);
}

int64_t ViewTimer::GetTimeMsLossy() {
    // Seconds become whole milliseconds: 1.5 gives 1500.
    return Engine::ToInt<int64_t>(Engine::Time::PreciseNow() * 1000);
}

int64_t ViewTimer::GetTimeMsStrict() {
    return Installed().strict ? Installed().strict() : 0;
}

int64_t ViewTimer::GetTimeMsNetwork() {
    return Installed().network ? Installed().network() : 0;
}

// Returns the installed function itself, which may be empty, and not the getter that falls back to
// 0.
ViewTimer::TimeMsFunction ViewTimer::GetTimeMsFunction(Function function) {
    if (function == Function::Network) return Installed().network;
    if (function == Function::Strict) return Installed().strict;
    return &GetTimeMsLossy;
}

Engine::Shared<Ext::Timer> ViewTimer::CreateTimer(Function function, int64_t offsetMs, int64_t durationMs) {
    return Engine::MakeShared<Ext::Timer>(GetTimeMsFunction(function), offsetMs, durationMs);
}

Engine::Shared<Ext::DynamicTimer> ViewTimer::CreateDynamicTimer(Function function, int64_t offsetMs,
                                                                int64_t durationMs) {
    return Engine::MakeShared<Ext::DynamicTimer>(GetTimeMsFunction(function), offsetMs, durationMs);
}

}  // namespace Program::View
