/*
 * Turns the elapsed share of a jump into the share of its way, which passes through 0 and 1 except
 * for Immediate; OutCubic at 0.5 gives 1 - 0.125 = 0.875.
 */
#include "platform/engine/controls/jump_curve.h"

#include <cmath>
#include <numbers>

namespace Engine {

float ProgressOf(JumpCurve curve, float time) {
    constexpr float PI = std::numbers::pi_v<float>;
    switch (curve) {
        case JumpCurve::Immediate: return 1;
        case JumpCurve::Linear: return time;
        case JumpCurve::OutSine: return std::sin(time * PI / 2);
        case JumpCurve::OutCubic: return 1 - std::pow(1 - time, 3.0f);
        case JumpCurve::OutQuart: return 1 - std::pow(1 - time, 4.0f);
        case JumpCurve::InOutSine: return (1 - std::cos(time * PI)) / 2;
    }
    return time;
}

}  // namespace Engine
