/*
 * Evaluates a curve that is described by an algorithm and a few numbers. Change verifies the
 * numbers, stores them and calls Apply, which creates the curve object or updates it in place.
 * Interpolate and the other readers of the curve also go through Apply, so one that is not yet
 * built is made on first use. ChangeCustom skips the numbers and takes a finished curve.
 */
#include "toolkit/animation/interpolator.h"

#include "foundation/algorithm/curves.h"
#include "platform/runtime/format.h"

namespace Ext::Quelt3D {
namespace {

namespace Curves = Ext::Algorithm;
using Type = Interpolator::AlgorithmType;
using Reason = Interpolator::Exception::Reason;

// Prints how many floats there are, not their values: two floats give "[2]", and absent ones
// "null".
std::string Describe(Reason reason, Type algorithm, const Interpolator::Floats& floats, int intValue) {
    return Engine::Format("Interpolator Change Exception: Reason:{0}, Algorithm:{1}, FloatValues:{2}, IntValue:{3}",
                          reason, algorithm, floats ? Engine::Format("[{0}]", floats->size()) : "null", intValue);
}

std::optional<Reason> FindMisfit(Type algorithm, const Interpolator::Floats& floats, int intValue) {
    // Absent floats count as none, so Linear, Constant and Ease accept both null and an empty
    // list.
    const size_t count = floats ? floats->size() : 0;
    const auto needFloats = [&](bool countFits) -> std::optional<Reason> {
        if (!floats) return Reason::FloatValuesNull;
        if (!countFits) return Reason::FloatValuesWrongSize;
        return {};
    };

    switch (algorithm) {
        case Type::Acceleration:
        case Type::Bezier3: return needFloats(count == 1);
        case Type::Bezier4: return needFloats(count == 2);
        // The floats are pairs of key and value: four make two points, while three or none are
        // refused.
        case Type::Spline: return needFloats(count > 0 && count % 2 == 0);
        case Type::Linear:
        case Type::Constant:
            if (count > 0) return Reason::FloatValuesNotEmpty;
            return {};
        case Type::Ease:
            if (count > 0) return Reason::FloatValuesNotEmpty;
            if (intValue < 0 || intValue >= Curves::Ease::EquationCount) return Reason::IntValueOutOfRange;
            return {};
        // Other types, Custom among them, pass unchecked.
        default: return {};
    }
}

}  // namespace

Interpolator::Exception::Exception(Reason reason, AlgorithmType algorithm, Floats floatValues, int intValue)
    : Error(Describe(reason, algorithm, floatValues, intValue)),
      reason_(reason),
      algorithm_(algorithm),
      floatValues_(std::move(floatValues)),
      intValue_(intValue) {}

void Interpolator::Verify(AlgorithmType algorithm, const Floats& floatValues, int intValue) {
    if (const auto reason = FindMisfit(algorithm, floatValues, intValue)) {
        throw Exception(*reason, algorithm, floatValues, intValue);
    }
}

Interpolator Interpolator::Create(AlgorithmType algorithm, Floats floatValues, int intValue) {
    Interpolator interpolator;
    interpolator.Change(algorithm, std::move(floatValues), intValue);
    return interpolator;
}

float Interpolator::Interpolate(float t) const {
    return Apply() ? internalInterpolator_->Interpolate(t) : 0;
}

bool Interpolator::IsClamped01() const {
    // Without a curve this is true, in line with the constant 0 that Interpolate then returns.
    return !Apply() || internalInterpolator_->IsClamped01();
}

std::string Interpolator::ToString() const {
    return Apply() ? internalInterpolator_->ToString() : "Unknown";
}

int Interpolator::FloatCount() const {
    return floatValues_ ? static_cast<int>(floatValues_->size()) : 0;
}

float Interpolator::GetFloatValue(int index) const {
    return index >= 0 && index < FloatCount() ? (*floatValues_)[index] : 0;
}

// Brings the curve up to date with the stored numbers and tells whether there is one. Though
// const, it may write the cached curve and the dirty flag, so threads that share an interpolator
// need a lock even for reading.
bool Interpolator::Apply() const {
    // An update in place would reach every holder of the same curve. A dirty curve with a use
    // count of 2 is therefore replaced here, and the other holder keeps the old shape. Custom is
    // left out because CreateInterpolator cannot rebuild it and would return null.
    const bool wouldChangeCopies = isDirty_ && algorithm_ != Type::Custom && internalInterpolator_.use_count() > 1;

    if (!internalInterpolator_ || wouldChangeCopies) {
        internalInterpolator_ = CreateInterpolator();
    } else if (isDirty_) {
        UpdateInterpolator(*internalInterpolator_);
    }
    return internalInterpolator_ != nullptr;
}

// The pointer may be null and stays owned by the interpolator; a later change can replace the
// curve behind it.
Interpolator::Curve* Interpolator::InternalInterpolator() const {
    Apply();
    return internalInterpolator_.get();
}

void Interpolator::Change(AlgorithmType algorithm, Floats floatValues, int intValue) {
    // Throws before any member is touched, so a refused change leaves the present curve as it was.
    Verify(algorithm, floatValues, intValue);

    // Only a curve of the same algorithm may be updated in place, since UpdateInterpolator casts
    // it to the class that algorithm_ names.
    if (algorithm == algorithm_) {
        isDirty_ = true;
    } else {
        Invalidate();
        algorithm_ = algorithm;
    }
    floatValues_ = std::move(floatValues);
    intValue_ = intValue;
    Apply();
}

void Interpolator::ChangeSpline(std::vector<Curves::Spline::Point>* points) {
    if (!points) throw Exception(Reason::FloatValuesNull, algorithm_, std::nullopt, intValue_);
    if (points->size() < 2) throw Exception(Reason::FloatValuesWrongSize, algorithm_, std::vector<float>(), intValue_);

    // Stretches the ends to the full range in the caller's own vector: keys 0.2, 0.5 and 0.9
    // become 0, 0.5 and 1. The points must already be in order, as nothing here sorts them.
    points->front().key = 0;
    points->back().key = 1;

    std::vector<float> floats;
    for (const auto& point : *points) floats.insert(floats.end(), {point.key, point.value});
    Change(Type::Spline, std::move(floats), 0);
}

void Interpolator::ChangeCustom(std::shared_ptr<Curve> custom) {
    // Keeps Apply from updating the given curve. If that curve is null, Apply finds nothing to
    // build either, and Interpolate returns 0.
    isDirty_ = false;
    algorithm_ = Type::Custom;
    floatValues_.reset();
    internalInterpolator_ = std::move(custom);
}

std::shared_ptr<Interpolator::Curve> Interpolator::CreateInterpolator() const {
    isDirty_ = false;

    switch (algorithm_) {
        case Type::Linear: return Curves::Linear::Instance();
        case Type::Constant: return Curves::Constant::Instance();
        case Type::Acceleration: return std::make_shared<Curves::Acceleration>(GetFloatValue(0));
        case Type::Bezier3: return std::make_shared<Curves::Bezier3>(GetFloatValue(0));
        case Type::Bezier4: return std::make_shared<Curves::Bezier4>(GetFloatValue(0), GetFloatValue(1));
        case Type::Ease: return std::make_shared<Curves::Ease>(static_cast<Easing>(intValue_));
        case Type::Spline: {
            auto points = SplinePoints();
            return std::make_shared<Curves::Spline>(points);
        }
        default: return nullptr;
    }
}

// The casts are to references, so a curve of the wrong class throws std::bad_cast instead of being
// changed.
bool Interpolator::UpdateInterpolator(Curve& curve) const {
    isDirty_ = false;

    switch (algorithm_) {
        case Type::Linear:
        case Type::Constant: break;
        case Type::Acceleration: dynamic_cast<Curves::Acceleration&>(curve).SetFactor(GetFloatValue(0)); break;
        case Type::Bezier3: dynamic_cast<Curves::Bezier3&>(curve).SetP1(GetFloatValue(0)); break;
        case Type::Ease: dynamic_cast<Curves::Ease&>(curve).SetEquation(static_cast<Easing>(intValue_)); break;
        case Type::Bezier4: {
            auto& bezier = dynamic_cast<Curves::Bezier4&>(curve);
            bezier.SetP1(GetFloatValue(0));
            bezier.SetP2(GetFloatValue(1));
            break;
        }
        case Type::Spline: {
            auto points = SplinePoints();
            dynamic_cast<Curves::Spline&>(curve).Update(points);
            break;
        }
        default: return false;
    }
    return true;
}

std::vector<Curves::Spline::Point> Interpolator::SplinePoints() const {
    std::vector<Curves::Spline::Point> points;
    for (int i = 0; i + 1 < FloatCount(); i += 2) {
        // The first key is taken as 0 whatever was stored: the floats 0.3, 2, 1, 5 give the points
        // (0, 2) and (1, 5).
        points.push_back({.key = i == 0 ? 0 : GetFloatValue(i), .value = GetFloatValue(i + 1)});
    }
    return points;
}

}  // namespace Ext::Quelt3D
