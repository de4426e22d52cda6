#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "platform/engine/render/frame_builder.h"
#include "support/platform/driver.h"

namespace Bench {

void Report(std::string_view name, double value);

/// The value that this share of the samples does not exceed.
double Percentile(std::vector<double> samples, double share);

/// The heap allocations that this thread has made so far.
size_t AllocationCount();

// Of this process, in MiB.
double ResidentMemory();
double PeakMemory();

class Stopwatch {
public:
    double Microseconds() const { return std::chrono::duration<double, std::micro>(Now() - start_).count(); }
    double Milliseconds() const { return Microseconds() / 1000; }

private:
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

    std::chrono::steady_clock::time_point start_ = Now();
};

/// Runs frames and measures their update and mesh building. What stands in for the player's fingers and the sound
/// device is left out, if it was attached to the driver before the meter.
class FrameMeter : public Engine::Tracked {
public:
    struct Sample {
        double microseconds;
        size_t allocations;
        size_t drawCalls;
    };

    explicit FrameMeter(Testing::Driver& driver);

    Sample Step();

private:
    void Begin(std::chrono::nanoseconds);

    Testing::Driver& driver_;
    Engine::FrameBuilder builder_;
    Stopwatch watch_;
    size_t allocationsBefore_ = 0;
};

}  // namespace Bench
