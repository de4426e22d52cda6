#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Ext {

/// A millisecond timer over a clock function. It does not advance by itself: every reading is that of the last
/// `Update` or setter.
class Timer {
public:
    using TimeMsFunction = std::function<int64_t()>;

    explicit Timer(TimeMsFunction timeMsFunc = {}, int64_t offsetMs = 0, int64_t durationMs = 0);
    virtual ~Timer() = default;

    /// The clock of every timer that has none of its own.
    static const TimeMsFunction& TimeMsFunctionDefault();
    static void SetTimeMsFunctionDefault(TimeMsFunction function);

    static double ToSeconds(int64_t ms) { return static_cast<double>(ms) * 0.001; }
    static int64_t ToMilliseconds(double seconds);
    static double ToClamp01(double value);

    void Update();
    void SetTimeMsFunction(TimeMsFunction function);
    void SetOffsetMs(int64_t value);
    void SetDurationMs(int64_t value);

    /// The clock's reading now; 0 without any clock.
    int64_t GetTimeMs() const;
    const TimeMsFunction& GetTimeMsFunction() const { return timeMsFunc_; }
    int64_t GetOffsetMs() const { return offsetMs_; }
    int64_t GetDurationMs() const { return durationMs_; }
    int64_t GetDeltaMs() const { return deltaMs_; }
    /// The delta within 0 and the duration; the raw delta when there is no duration.
    int64_t GetClampedDeltaMs() const { return clampedDeltaMs_; }
    /// From 0 to 1; 1 when there is no duration.
    double GetProgress() const;
    int64_t GetRemainMs() const;

    virtual std::string ToString() const;

protected:
    virtual int64_t OnCalculateDeltaMs() const { return GetTimeMs() - offsetMs_; }

private:
    TimeMsFunction timeMsFunc_;
    int64_t offsetMs_;
    int64_t durationMs_;
    int64_t deltaMs_ = 0;
    int64_t clampedDeltaMs_ = 0;
};

}  // namespace Ext
