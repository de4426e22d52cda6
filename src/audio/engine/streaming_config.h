#pragma once

#include "audio/engine/vrin_audio.h"

namespace Vrin {

/// A value that stays between two bounds.
template <class T>
class VrinAudio::ClampedValue {
public:
    constexpr ClampedValue(T lower, T upper, T defaultValue) : lower_(lower), upper_(upper) { SetValue(defaultValue); }

    constexpr T Lower() const { return lower_; }
    constexpr T Upper() const { return upper_; }
    constexpr T Value() const { return value_; }

    constexpr void SetValue(T value) { value_ = value < lower_ ? lower_ : upper_ < value ? upper_ : value; }

    constexpr void SetLower(T lower) {
        lower_ = lower;
        SetValue(value_);
    }

    constexpr void SetUpper(T upper) {
        upper_ = upper;
        SetValue(value_);
    }

private:
    T lower_, upper_, value_{};
};

template <class T>
class VrinAudio::MinMax {
public:
    constexpr MinMax(ClampedValue<T> min, ClampedValue<T> max) : min_(min), max_(max) {}

    T Min() const { return min_.Value(); }
    T Max() const { return max_.Value(); }
    void SetMin(T value) { min_.SetValue(value); }
    void SetMax(T value) { max_.SetValue(value); }

    /// From Min at 0 to Max at 1; integers are cut toward zero.
    T At(float t) const { return static_cast<T>(static_cast<float>(Min()) + static_cast<float>(Max() - Min()) * t); }

private:
    ClampedValue<T> min_, max_;
};

/// Sizes a stream by the length of its sound: the longer it is, the more is kept decoded.
class VrinAudio::StreamingConfig {
public:
    /// Where a length in seconds lies between CheckTimeMin and CheckTimeMax, from 0 to 1.
    static float GetT01(float audioLength) {
        if (audioLength < CheckTimeMin()) return 0;
        if (audioLength > CheckTimeMax()) return 1;
        const float span = CheckTimeMax() - CheckTimeMin();
        return span > 0 ? (audioLength - CheckTimeMin()) / span : 0;
    }

    /// The pages kept, the pages decoded before the start, and the seconds in a page.
    static int32_t GetBuffer(float t) { return buffer_.At(t); }
    static int32_t GetPreload(float t) { return preload_.At(t); }
    static float GetSeconds(float t) { return offsetSeconds_.At(t); }

    static int32_t BufferMin() { return buffer_.Min(); }
    static int32_t BufferMax() { return buffer_.Max(); }
    static void SetBufferMin(int32_t value) { buffer_.SetMin(value); }
    static void SetBufferMax(int32_t value) { buffer_.SetMax(value); }

    static int32_t PreloadMin() { return preload_.Min(); }
    static int32_t PreloadMax() { return preload_.Max(); }
    static void SetPreloadMin(int32_t value) { preload_.SetMin(value); }
    static void SetPreloadMax(int32_t value) { preload_.SetMax(value); }

    static float SecondsMin() { return offsetSeconds_.Min(); }
    static float SecondsMax() { return offsetSeconds_.Max(); }
    static void SetSecondsMin(float value) { offsetSeconds_.SetMin(value); }
    static void SetSecondsMax(float value) { offsetSeconds_.SetMax(value); }

    static float CheckTimeMin() { return checkTime_.Min(); }
    static float CheckTimeMax() { return checkTime_.Max(); }
    static void SetCheckTimeMin(float value) { checkTime_.SetMin(value); }
    static void SetCheckTimeMax(float value) { checkTime_.SetMax(value); }

private:
    static inline MinMax<int32_t> buffer_{{2, 1024, 4}, {2, 1024, 8}};
    static inline MinMax<int32_t> preload_{{0, 512, 2}, {0, 512, 3}};
    static inline MinMax<float> offsetSeconds_{{0.01F, 3600, 0.25F}, {0.01F, 3600, 0.5F}};
    static inline MinMax<float> checkTime_{{0, 60, 0}, {0, 60, 60}};
};

}  // namespace Vrin
