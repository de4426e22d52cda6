#include "platform/runtime/clock.h"

#include <atomic>

namespace Engine::Clock {
namespace {

/// Fixed, so that a run on the manual clock rounds the same way every time.
constexpr int64_t MANUAL_START_NANOSECONDS = 1'000'000'000'000;

std::atomic<bool> manual = false;
std::atomic<int64_t> manualMonotonic = 0;
std::atomic<int64_t> manualUnixNanoseconds = 0;

template <class SystemClock>
int64_t NanosecondsOf() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

int64_t MonotonicNanoseconds() {
    return manual ? manualMonotonic.load() : NanosecondsOf<std::chrono::steady_clock>();
}

int64_t UnixMicroseconds() {
    return (manual ? manualUnixNanoseconds.load() : NanosecondsOf<std::chrono::system_clock>()) / 1000;
}

void UseManual() {
    if (manual) return;
    manualMonotonic = MANUAL_START_NANOSECONDS;
    SetUnixMicroseconds(UnixMicroseconds());
    manual = true;
}

void UseSystem() {
    manual = false;
}

bool IsManual() {
    return manual;
}

void Advance(std::chrono::nanoseconds amount) {
    manualMonotonic += amount.count();
    manualUnixNanoseconds += amount.count();
}

void SetUnixMicroseconds(int64_t microseconds) {
    manualUnixNanoseconds = microseconds * 1000;
}

}  // namespace Engine::Clock
