/*
 * Turns a monotonic clock into frame times. BeginFrame reads the clock once and derives the
 * frame's values from that reading, so they hold until the next frame; the real-time getters read
 * the clock at each call.
 */
#include "platform/engine/scene/time.h"

#include <algorithm>

#include "platform/runtime/clock.h"
#include "platform/runtime/math.h"

namespace Engine {
namespace {

constexpr float SMOOTHING = 0.2f;

struct FrameTime {
    int64_t start = Clock::MonotonicNanoseconds();
    int64_t frameStart = start;
    // A double, since small deltas are added for as long as the program runs. Near 100,000 seconds
    // a float moves in steps of about 0.008, half a frame at 60 a second.
    double now = 0;
    float delta = 0, smoothDelta = 0, unscaledDelta = 0;
    float scale = 1;
    int frameCount = 0;
};

FrameTime& Current() {
    static FrameTime time;
    return time;
}

double ToSeconds(int64_t nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e9;
}

}  // namespace

float Time::Delta() {
    return Current().delta;
}

float Time::SmoothDelta() {
    return Current().smoothDelta;
}

float Time::UnscaledDelta() {
    return Current().unscaledDelta;
}

float Time::Now() {
    return static_cast<float>(Current().now);
}

double Time::PreciseNow() {
    return Current().now;
}

float Time::UnscaledNow() {
    return static_cast<float>(ToSeconds(Current().frameStart - Current().start));
}

float Time::RealNow() {
    return static_cast<float>(PreciseRealNow());
}

double Time::PreciseRealNow() {
    // Read before the clock: the first use of Current sets the start, which must not be later than
    // the reading.
    const int64_t start = Current().start;
    return ToSeconds(Clock::MonotonicNanoseconds() - start);
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so scaled time never runs backwards.
    Current().scale = std::max(scale, 0.0f);
}

int Time::FrameCount() {
    return Current().frameCount;
}

void Time::BeginFrame() {
    FrameTime& time = Current();
    const int64_t now = Clock::MonotonicNanoseconds();
    time.unscaledDelta = static_cast<float>(ToSeconds(std::max<int64_t>(now - time.frameStart, 0)));
    time.frameStart = now;
    // The cap comes before the scale: a stall of 2 seconds at scale 2 gives 2/3, not 1/3.
    time.delta = std::min(time.unscaledDelta, MAX_DELTA) * time.scale;
    // The first frame has nothing to blend with. Later ones move a fifth of the way: from 0.016
    // towards 0.026 gives 0.018.
    time.smoothDelta = time.frameCount == 0 ? time.delta : Lerp(time.smoothDelta, time.delta, SMOOTHING);
    time.now += time.delta;
    ++time.frameCount;
}

void Time::Reset() {
    Current() = {};
}

}  // namespace Engine
