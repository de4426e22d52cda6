/*
 * Computes a delta from a clock and stores it raw and clamped; progress and remaining time are
 * worked out from the clamped one. The setters of a timer's own fields end in `Update`. That asks
 * the virtual `OnCalculateDeltaMs`, so a derived class can count time its own way and keep the
 * rest.
 */
#include "foundation/time/timer.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/math.h"

namespace Ext {
namespace {

Timer::TimeMsFunction& DefaultClock() {
    static Timer::TimeMsFunction clock;
    return clock;
}

}  // namespace

// Does not update, so both deltas stay 0 until the first `Update`. A negative duration is kept
// here, where `SetDurationMs` would raise it to 0, so the readers test for `<= 0`.
Timer::Timer(TimeMsFunction timeMsFunc, int64_t offsetMs, int64_t durationMs)
    : timeMsFunc_(std::move(timeMsFunc)), offsetMs_(offsetMs), durationMs_(durationMs) {}

const Timer::TimeMsFunction& Timer::TimeMsFunctionDefault() {
    return DefaultClock();
}

void Timer::SetTimeMsFunctionDefault(TimeMsFunction function) {
    DefaultClock() = std::move(function);
}

int64_t Timer::ToMilliseconds(double seconds) {
    return Engine::ToInt<int64_t>(seconds * 1000);
}

double Timer::ToClamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

void Timer::Update() {
    deltaMs_ = OnCalculateDeltaMs();
    // With a duration of 1000, a delta of 1500 is clamped to 1000 and one of -200 to 0.
    clampedDeltaMs_ = durationMs_ > 0 ? std::clamp<int64_t>(deltaMs_, 0, durationMs_) : deltaMs_;
}

void Timer::SetTimeMsFunction(TimeMsFunction function) {
    timeMsFunc_ = std::move(function);
    Update();
}

void Timer::SetOffsetMs(int64_t value) {
    offsetMs_ = value;
    Update();
}

void Timer::SetDurationMs(int64_t value) {
    durationMs_ = std::max<int64_t>(0, value);
    Update();
}

int64_t Timer::GetTimeMs() const {
    // The default is looked up at each reading, so replacing it also reaches existing timers
    // without a clock of their own.
    const TimeMsFunction& clock = timeMsFunc_ ? timeMsFunc_ : DefaultClock();
    return clock ? clock() : 0;
}

double Timer::GetProgress() const {
    return durationMs_ <= 0 ? 1.0 : ToSeconds(clampedDeltaMs_) / ToSeconds(durationMs_);
}

int64_t Timer::GetRemainMs() const {
    return durationMs_ <= 0 ? 0 : durationMs_ - clampedDeltaMs_;
}

std::string Timer::ToString() const {
    return Engine::Format(
        "{{'offsetMs': {0}, 'durationMs': {1}, 'timeMs': {2}, 'progress': {3}, 'remainMs': {4}, 'timeMsFunc': {5}}}",
        offsetMs_, durationMs_, deltaMs_, GetProgress(), GetRemainMs(), static_cast<bool>(timeMsFunc_));
}

}  // namespace Ext
