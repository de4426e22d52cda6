/*
 * Runs, pauses and seeks a timer by moving `fromMs_`, the clock reading at which the running delta
 * is 0. An earlier value means more time has passed. `Update` then derives the readings from it.
 */
#include "foundation/time/dynamic_timer.h"

#include <cmath>

#include "foundation/algorithm/bit_flag.h"
#include "platform/runtime/format.h"

namespace Ext {

void DynamicTimer::Play() {
    if (play_) return;

    const int64_t now = GetTimeMs();
    play_ = true;
    fromMs_ = now - GetOffsetMs();
    // A pause set before the start counts from here, or the time before the start would be taken
    // out on resuming.
    if (Paused()) pausedMs_ = now;
    Update();
}

void DynamicTimer::Stop() {
    play_ = false;
    Update();
}

void DynamicTimer::SetPause(bool value, int stateIndex) {
    if (stateIndex < 0 || stateIndex > 63) return;

    const bool wasPaused = Paused();
    pauseStatus_ = Algorithm::BitFlag::SetField(pauseStatus_, stateIndex, value);
    if (Paused() == wasPaused) return;

    const int64_t now = GetTimeMs();
    // Paused at 1000 and resumed at 1500, the start moves by 500, so the delta goes on from where
    // it stood.
    if (wasPaused) fromMs_ += now - pausedMs_;
    pausedMs_ = wasPaused ? 0 : now;
}

void DynamicTimer::SetProgress(double value) {
    if (GetDurationMs() == 0 || std::isnan(value)) return;

    // With a duration of 1000, going from 0.25 to 0.75 moves the start 500 back.
    fromMs_ -= static_cast<int64_t>((ToClamp01(value) - GetProgress()) * static_cast<double>(GetDurationMs()));
    Update();
}

void DynamicTimer::SetRemainMs(int64_t value) {
    if (GetDurationMs() == 0) return;

    fromMs_ += value - GetRemainMs();
    Update();
}

void DynamicTimer::SetDeltaTime(int64_t value) {
    fromMs_ = GetTimeMs() - value;
    Update();
}

std::string DynamicTimer::ToString() const {
    return Engine::Format("{{'base':{0}, 'fromMs': {1}, 'play': {2}, 'pauseStatus': {3}, 'pausedMs': {4}}}",
                          Timer::ToString(), fromMs_, play_, pauseStatus_, pausedMs_);
}

}  // namespace Ext
