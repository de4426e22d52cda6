#pragma once

#include <cstdint>
#include <string>

namespace Ext::Quelt3D {

/// Maps a slider's position, the "normal" in 0..1, to a range of values and to a range of whole steps.
class LinearStep {
public:
    LinearStep() = default;
    LinearStep(float start, float end, int minStep, int maxStep)
        : start_(start), end_(end), minStep_(minStep), maxStep_(maxStep) {}

    float Start() const { return start_; }
    void SetStart(float start) { start_ = start; }
    float End() const { return end_; }
    void SetEnd(float end) { end_ = end; }
    void SetMinStep(int step) { minStep_ = step; }
    void SetMaxStep(int step) { maxStep_ = step; }

    /// The width of a step range that holds 0.
    uint32_t NumberOfSteps() const;
    float Range() const { return end_ - start_; }
    /// The value of one step; 0 without steps.
    float Unit() const;

    float NormalToValue(float normal) const;
    /// From the least step to the greatest, truncated toward zero.
    int NormalToOptionValue(float normal) const;
    /// The nearest step, counted from 0.
    uint32_t NormalToStep(float normal) const;
    /// The inverse of NormalToOptionValue for a range that is symmetric about 0. Needs steps; does not clamp.
    float OptionValueToNormal(int value) const;

    // Each gives the position of the nearest step.
    float ToSteppedNormal(float normal) const;
    float ToSteppedNormalWithValue(float value) const;
    float ToSteppedNormalWithStep(uint32_t step) const;

    uint32_t ToClampedStep(uint32_t step) const;

    std::string ToString() const;

private:
    float Steps() const { return static_cast<float>(NumberOfSteps()); }

    float start_ = 0;
    float end_ = 1;
    int minStep_ = 0;
    int maxStep_ = 0;
};

}  // namespace Ext::Quelt3D
