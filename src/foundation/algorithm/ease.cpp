#include "foundation/algorithm/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::Algorithm {
namespace {

float PowerOfTwo(float exponent) {
    return static_cast<float>(std::exp2(static_cast<double>(exponent)));
}

float Sine(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

float Cosine(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}

/// The swing of the elastic equations: a period of 0.3, a quarter of it late.
float Swing(float t) {
    return Sine((t - 0.075f) * (Ease::PI + Ease::PI) / 0.3f);
}

float Hop(float fromTop, float height) {
    return 7.5625f * fromTop * fromTop + height;
}

/// `first` over the first half and `second` over the second, each at half size.
float Halves(Ease::EaseFunc first, Ease::EaseFunc second, float t) {
    return t < 0.5f ? first(2 * t) * 0.5f : second(2 * t - 1) * 0.5f + 0.5f;
}

}  // namespace

// clang-format off
const std::array<Ease::EaseFunc, Ease::EquationCount> Ease::Functions = {
    Linear,
    QuadEaseOut, QuadEaseIn, QuadEaseInOut, QuadEaseOutIn,
    ExpoEaseOut, ExpoEaseIn, ExpoEaseInOut, ExpoEaseOutIn,
    CubicEaseOut, CubicEaseIn, CubicEaseInOut, CubicEaseOutIn,
    QuartEaseOut, QuartEaseIn, QuartEaseInOut, QuartEaseOutIn,
    QuintEaseOut, QuintEaseIn, QuintEaseInOut, QuintEaseOutIn,
    CircEaseOut, CircEaseIn, CircEaseInOut, CircEaseOutIn,
    SineEaseOut, SineEaseIn, SineEaseInOut, SineEaseOutIn,
    ElasticEaseOut, ElasticEaseIn, ElasticEaseInOut, ElasticEaseOutIn,
    BounceEaseOut, BounceEaseIn, BounceEaseInOut, BounceEaseOutIn,
    BackEaseOut, BackEaseIn, BackEaseInOut, BackEaseOutIn,
};
// clang-format on

void Ease::SetEquation(Equations equation) {
    const int index = static_cast<int>(equation);
    if (index < 0 || index >= EquationCount) throw Engine::RangeError(Engine::Format("EASE:OUT_OF_RANGE:{0}", index));

    equation_ = equation;
    easeFunc_ = Functions[index];
}

std::string Ease::ToString() const {
    return Engine::Format("Ease:{{Equation:{0}}}", equation_);
}

float Ease::Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float Ease::Linear(float t) {
    return t;
}

float Ease::QuadEaseOut(float t) {
    return -(t - 2) * t;
}

float Ease::QuadEaseIn(float t) {
    return t * t;
}

float Ease::QuadEaseInOut(float t) {
    return Halves(QuadEaseIn, QuadEaseOut, t);
}

float Ease::QuadEaseOutIn(float t) {
    return Halves(QuadEaseOut, QuadEaseIn, t);
}

float Ease::ExpoEaseOut(float t) {
    return t == 1 ? 1 : 1 - PowerOfTwo(-10 * t);
}

float Ease::ExpoEaseIn(float t) {
    return t == 0 ? 0 : PowerOfTwo(10 * (t - 1));
}

float Ease::ExpoEaseInOut(float t) {
    return Halves(ExpoEaseIn, ExpoEaseOut, t);
}

float Ease::ExpoEaseOutIn(float t) {
    return Halves(ExpoEaseOut, ExpoEaseIn, t);
}

float Ease::CubicEaseOut(float t) {
    return CubicEaseIn(t - 1) + 1;
}

float Ease::CubicEaseIn(float t) {
    return t * t * t;
}

float Ease::CubicEaseInOut(float t) {
    return Halves(CubicEaseIn, CubicEaseOut, t);
}

float Ease::CubicEaseOutIn(float t) {
    return Halves(CubicEaseOut, CubicEaseIn, t);
}

float Ease::QuartEaseOut(float t) {
    return -(QuartEaseIn(t - 1) - 1);
}

float Ease::QuartEaseIn(float t) {
    return t * t * t * t;
}

float Ease::QuartEaseInOut(float t) {
    return Halves(QuartEaseIn, QuartEaseOut, t);
}

float Ease::QuartEaseOutIn(float t) {
    return Halves(QuartEaseOut, QuartEaseIn, t);
}

float Ease::QuintEaseOut(float t) {
    return QuintEaseIn(t - 1) + 1;
}

float Ease::QuintEaseIn(float t) {
    return t * t * t * t * t;
}

float Ease::QuintEaseInOut(float t) {
    return Halves(QuintEaseIn, QuintEaseOut, t);
}

float Ease::QuintEaseOutIn(float t) {
    return Halves(QuintEaseOut, QuintEaseIn, t);
}

float Ease::CircEaseOut(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}

float Ease::CircEaseIn(float t) {
    return -(std::sqrt(1 - t * t) - 1);
}

float Ease::CircEaseInOut(float t) {
    return Halves(CircEaseIn, CircEaseOut, t);
}

float Ease::CircEaseOutIn(float t) {
    return Halves(CircEaseOut, CircEaseIn, t);
}

float Ease::SineEaseOut(float t) {
    return Sine(PI_HALF * t);
}

float Ease::SineEaseIn(float t) {
    return 1 - Cosine(PI_HALF * t);
}

float Ease::SineEaseInOut(float t) {
    return Halves(SineEaseIn, SineEaseOut, t);
}

float Ease::SineEaseOutIn(float t) {
    return Halves(SineEaseOut, SineEaseIn, t);
}

float Ease::ElasticEaseOut(float t) {
    return t == 1 ? 1 : PowerOfTwo(-10 * t) * Swing(t) + 1;
}

float Ease::ElasticEaseIn(float t) {
    return t == 1 ? 1 : -(PowerOfTwo(10 * (t - 1)) * Swing(t - 1));
}

float Ease::ElasticEaseInOut(float t) {
    return Halves(ElasticEaseIn, ElasticEaseOut, t);
}

float Ease::ElasticEaseOutIn(float t) {
    return Halves(ElasticEaseOut, ElasticEaseIn, t);
}

float Ease::BounceEaseOut(float t) {
    if (t < 0.363636f) return Hop(t, 0);
    if (t < 0.727273f) return Hop(t - 0.545455f, 0.75f);
    if (t < 0.909091f) return Hop(t - 0.818182f, 0.9375f);
    return Hop(t - 0.954545f, 0.984375f);
}

float Ease::BounceEaseIn(float t) {
    return 1 - BounceEaseOut(1 - t);
}

float Ease::BounceEaseInOut(float t) {
    return Halves(BounceEaseIn, BounceEaseOut, t);
}

float Ease::BounceEaseOutIn(float t) {
    return Halves(BounceEaseOut, BounceEaseIn, t);
}

float Ease::BackEaseOut(float t) {
    const float u = t - 1;
    return u * u * (2.70158f * u + 1.70158f) + 1;
}

float Ease::BackEaseIn(float t) {
    return t * t * (2.70158f * t - 1.70158f);
}

float Ease::BackEaseInOut(float t) {
    // Overshoots more than its two halves would.
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u * (3.5949094f * u - 2.5949094f);

    const float v = u - 2;
    return 0.5f * (v * v * (3.5949094f * v + 2.5949094f) + 2);
}

float Ease::BackEaseOutIn(float t) {
    return Halves(BackEaseOut, BackEaseIn, t);
}

}  // namespace Ext::Algorithm
