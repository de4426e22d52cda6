#pragma once

#include <cstdint>

namespace Ext {

/// A counter that signals at every multiple of `count`.
class CountTiming {
public:
    explicit CountTiming(int count, int start = 0) : count_(count), current_(start) {}

    int Count() const { return count_; }
    void SetCount(int value) { count_ = value; }
    int Current() const { return current_; }
    void SetCurrent(int value) { current_ = value; }
    /// The result of the last step.
    bool IsTiming() const { return timing_; }

    bool UpdateTiming() {
        current_ = static_cast<int>(int64_t{current_} + 1);
        timing_ = count_ == 0 ? current_ == 0 : int64_t{current_} % count_ == 0;
        return timing_;
    }

    void Reset() { current_ = 0; }

private:
    int count_;
    int current_;
    bool timing_ = false;
};

}  // namespace Ext
