#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/algorithm/ease.h"
#include "foundation/algorithm/spline.h"
#include "platform/runtime/error.h"

namespace Ext::Quelt3D {

using Easing = Algorithm::Ease::Equations;

/// The choice of an easing curve with its parameters; linear at first. A value: a copy changes independently.
///
///     mover.interpolator = Easing::QuadEaseOut;
class Interpolator : public Algorithm::IInterpolable {
public:
    enum class AlgorithmType {
        Linear,
        Acceleration,  ///< One float: the factor.
        Bezier3,       ///< One float: p1.
        Bezier4,       ///< Two floats: p1 and p2.
        Spline,        ///< Pairs of key and value.
        Ease,          ///< The integer is the equation.
        Constant,
        Custom,  ///< Only through ChangeCustom.
    };

    using Floats = std::optional<std::vector<float>>;
    using Curve = Ext::Algorithm::IInterpolable;

    /// Parameters that do not fit their algorithm.
    class Exception : public Engine::Error {
    public:
        enum class Reason { FloatValuesNotEmpty, FloatValuesNull, FloatValuesWrongSize, IntValueOutOfRange };

        Exception(Reason reason, AlgorithmType algorithm, Floats floatValues, int intValue);

        Reason GetReason() const { return reason_; }
        AlgorithmType Algorithm() const { return algorithm_; }
        const Floats& FloatValues() const { return floatValues_; }
        int IntValue() const { return intValue_; }

    private:
        Reason reason_;
        AlgorithmType algorithm_;
        Floats floatValues_;
        int intValue_;
    };

    Interpolator() = default;
    Interpolator(Easing equation) { ChangeEase(equation); }

    /// Throws Exception when the parameters do not fit the algorithm.
    static void Verify(AlgorithmType algorithm, const Floats& floatValues, int intValue);
    static Interpolator Create(AlgorithmType algorithm, Floats floatValues = {}, int intValue = 0);

    // Without a curve these give 0, true and "Unknown".
    float Interpolate(float t) const override;
    bool IsClamped01() const override;
    std::string ToString() const override;

    virtual void OnBeforeSerialize() { Invalidate(); }
    virtual void OnAfterDeserialize() { Apply(); }

    AlgorithmType Algorithm() const { return algorithm_; }
    const Floats& FloatValues() const { return floatValues_; }
    int FloatCount() const;
    /// 0 outside the floats.
    float GetFloatValue(int index) const;
    int IntValue() const { return intValue_; }
    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool dirty) { isDirty_ = dirty; }

    /// Builds or refreshes the curve now rather than at its first use. False when there can be none.
    bool Apply() const;
    /// Drops the curve; the next use builds it again.
    void Invalidate() { internalInterpolator_.reset(); }
    /// Null when there can be none.
    Curve* InternalInterpolator() const;

    /// Verifies first, so a refused change leaves everything as it was. The same algorithm keeps its curve object.
    void Change(AlgorithmType algorithm, Floats floatValues, int intValue);
    void ChangeLinear() { Change(AlgorithmType::Linear, {}, 0); }
    void ChangeAcceleration(float factor) { Change(AlgorithmType::Acceleration, std::vector{factor}, 0); }
    void ChangeBezier3(float p1) { Change(AlgorithmType::Bezier3, std::vector{p1}, 0); }
    void ChangeBezier4(float p1, float p2) { Change(AlgorithmType::Bezier4, std::vector{p1, p2}, 0); }
    void ChangeEase(Easing equation) { Change(AlgorithmType::Ease, {}, static_cast<int>(equation)); }
    void ChangeConstant() { Change(AlgorithmType::Constant, {}, 0); }
    /// Needs two points or more, and moves the caller's first and last one to the keys 0 and 1.
    void ChangeSpline(std::vector<Ext::Algorithm::Spline::Point>* points);
    void ChangeCustom(std::shared_ptr<Curve> custom);

protected:
    virtual std::shared_ptr<Curve> CreateInterpolator() const;
    /// Writes the parameters into a curve that CreateInterpolator made. False for a custom or unknown algorithm.
    virtual bool UpdateInterpolator(Curve& internalInterpolator) const;

private:
    std::vector<Ext::Algorithm::Spline::Point> SplinePoints() const;

    AlgorithmType algorithm_ = AlgorithmType::Linear;
    Floats floatValues_;
    int intValue_ = 0;
    mutable bool isDirty_ = false;
    mutable std::shared_ptr<Curve> internalInterpolator_;  ///< Shared with copies until one of them changes.
};

}  // namespace Ext::Quelt3D
