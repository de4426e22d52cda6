#pragma once

#include <cstdint>

#include "platform/runtime/clock.h"

namespace Native {

/// The monotonic clock that both the chart players and the mixer go by.
inline uint64_t Microseconds() {
    return static_cast<uint64_t>(Engine::Clock::MonotonicNanoseconds()) / 1000;
}

}  // namespace Native
