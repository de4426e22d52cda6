#pragma once

#include <chrono>
#include <cstdint>

/// The one source of time: frames, timers, the chart clock and the calendar all read it, from any thread.
namespace Engine::Clock {

/// Never goes back; counts from an arbitrary start.
int64_t MonotonicNanoseconds();

/// The wall clock, from 1970-01-01 00:00:00 UTC.
int64_t UnixMicroseconds();

/// From now on only Advance moves the clocks. Call it before anything has read the monotonic one.
void UseManual();
void UseSystem();
bool IsManual();

/// Moves both manual clocks forward.
void Advance(std::chrono::nanoseconds amount);

/// Sets the manual wall clock alone.
void SetUnixMicroseconds(int64_t microseconds);

}  // namespace Engine::Clock
