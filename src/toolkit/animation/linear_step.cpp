/*
 * Converts between slider positions, values and steps, with NumberOfSteps as the common scale.
 * ToSteppedNormal does the snapping; the variants for a value or a step first turn their input
 * into a normal and then go through it.
 */
#include "toolkit/animation/linear_step.h"

#include "platform/runtime/format.h"
#include "platform/runtime/math.h"

namespace Ext::Quelt3D {

using namespace Engine;

// Widened to 64 bits so that neither the negation of the lowest int nor the sum overflows. A range
// of -5 to 5 gives 10 steps, and a negative sum gives 0.
uint32_t LinearStep::NumberOfSteps() const {
    return static_cast<uint32_t>(std::max<int64_t>(0, maxStep_ + std::abs(int64_t{minStep_})));
}

float LinearStep::Unit() const {
    return NumberOfSteps() == 0 ? 0 : Range() / Steps();
}

float LinearStep::NormalToValue(float normal) const {
    return Lerp(start_, end_, normal);
}

int LinearStep::NormalToOptionValue(float normal) const {
    return ToInt(Lerp(static_cast<float>(minStep_), static_cast<float>(maxStep_), normal));
}

// Ties go to the even step: with 10 steps, 0.25 gives 2.5 and so 2, while 0.75 gives 7.5 and so 8.
uint32_t LinearStep::NormalToStep(float normal) const {
    return ToInt<uint32_t>(RoundToEven(Steps() * normal));
}

// For -5 to 5, the value -2 gives (-2 + 5) / 10 = 0.3.
float LinearStep::OptionValueToNormal(int value) const {
    return static_cast<float>(int64_t{value} + maxStep_) / Steps();
}

// With 4 steps, 0.3 becomes 1.2, rounds to 1 and returns 0.25. Without steps the clamped position
// passes through, which avoids a division by zero.
float LinearStep::ToSteppedNormal(float normal) const {
    normal = Clamp01(normal);
    return NumberOfSteps() == 0 ? normal : Clamp01(RoundToEven(normal * Steps()) / Steps());
}

float LinearStep::ToSteppedNormalWithValue(float value) const {
    return ToSteppedNormal(InverseLerp(start_, end_, value));
}

float LinearStep::ToSteppedNormalWithStep(uint32_t step) const {
    return NumberOfSteps() == 0 ? 0 : ToSteppedNormal(static_cast<float>(step) / Steps());
}

uint32_t LinearStep::ToClampedStep(uint32_t step) const {
    return std::min(step, NumberOfSteps());
}

std::string LinearStep::ToString() const {
    return Format("{{Start:{0}, End:{1}, NumberOfSteps:{2}, Range:{3}, Unit:{4}}}", start_, end_, NumberOfSteps(),
                  Range(), Unit());
}

}  // namespace Ext::Quelt3D
