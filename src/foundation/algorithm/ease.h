#pragma once

#include <array>

#include "foundation/algorithm/interpolable.h"

namespace Ext::Algorithm {

/// One of the 41 easing equations, chosen by its stored number.
class Ease : public IInterpolable {
public:
    // clang-format off
    enum class Equations {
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
        Last = BackEaseOutIn,
    };
    // clang-format on

    using EaseFunc = float (*)(float);

    static constexpr int EquationCount = static_cast<int>(Equations::Last) + 1;
    static constexpr float PI = 3.1415927f;
    static constexpr float PI_HALF = 1.5707964f;

    /// By equation number.
    static const std::array<EaseFunc, EquationCount> Functions;

    explicit Ease(Equations eq) { SetEquation(eq); }

    Equations Equation() const { return equation_; }
    /// Throws for a number that names no equation.
    void SetEquation(Equations equation);

    float Interpolate(float t) const override { return easeFunc_(Clamp01(t)); }
    bool IsClamped01() const override { return true; }
    std::string ToString() const override;

    static float Clamp01(float t);

    // The equations themselves do not clamp.
    static float Linear(float t);

    static float QuadEaseOut(float t);
    static float QuadEaseIn(float t);
    static float QuadEaseInOut(float t);
    static float QuadEaseOutIn(float t);

    static float ExpoEaseOut(float t);
    static float ExpoEaseIn(float t);
    static float ExpoEaseInOut(float t);
    static float ExpoEaseOutIn(float t);

    static float CubicEaseOut(float t);
    static float CubicEaseIn(float t);
    static float CubicEaseInOut(float t);
    static float CubicEaseOutIn(float t);

    static float QuartEaseOut(float t);
    static float QuartEaseIn(float t);
    static float QuartEaseInOut(float t);
    static float QuartEaseOutIn(float t);

    static float QuintEaseOut(float t);
    static float QuintEaseIn(float t);
    static float QuintEaseInOut(float t);
    static float QuintEaseOutIn(float t);

    static float CircEaseOut(float t);
    static float CircEaseIn(float t);
    static float CircEaseInOut(float t);
    static float CircEaseOutIn(float t);

    static float SineEaseOut(float t);
    static float SineEaseIn(float t);
    static float SineEaseInOut(float t);
    static float SineEaseOutIn(float t);

    static float ElasticEaseOut(float t);
    static float ElasticEaseIn(float t);
    static float ElasticEaseInOut(float t);
    static float ElasticEaseOutIn(float t);

    static float BounceEaseOut(float t);
    static float BounceEaseIn(float t);
    static float BounceEaseInOut(float t);
    static float BounceEaseOutIn(float t);

    static float BackEaseOut(float t);
    static float BackEaseIn(float t);
    static float BackEaseInOut(float t);
    static float BackEaseOutIn(float t);

private:
    Equations equation_ = Equations::Linear;
    EaseFunc easeFunc_ = &Linear;
};

}  // namespace Ext::Algorithm
