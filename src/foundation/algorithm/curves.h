#pragma once

#include <memory>

#include "foundation/algorithm/interpolable.h"

namespace Ext::Algorithm {

/// The identity.
class Linear : public IInterpolable {
public:
    static const std::shared_ptr<Linear>& Instance();

    float Interpolate(float t) const override { return t; }
    std::string ToString() const override { return "Linear"; }
};

/// A step from 0 to 1 at the very end.
class Constant : public IInterpolable {
public:
    static const std::shared_ptr<Constant>& Instance();

    float Interpolate(float t) const override { return t < 1 ? 0 : 1; }
    std::string ToString() const override { return "Constant"; }
};

/// The time raised to a power; a factor that is not positive counts as 1.
class Acceleration : public IInterpolable {
public:
    explicit Acceleration(float factor = 1) : factor_(factor) {}

    float Factor() const { return factor_; }
    void SetFactor(float value) { factor_ = value; }

    float Interpolate(float t) const override;
    std::string ToString() const override;

private:
    float factor_;
};

/// The quadratic Bézier curve from 0 to 1.
class Bezier3 : public IInterpolable {
public:
    explicit Bezier3(float p1) : p1_(p1) {}

    float P1() const { return p1_; }
    void SetP1(float value) { p1_ = value; }

    float Interpolate(float t) const override;
    std::string ToString() const override;

private:
    float p1_;
};

/// The cubic Bézier curve from 0 to 1.
class Bezier4 : public IInterpolable {
public:
    Bezier4(float p1, float p2) : p1_(p1), p2_(p2) {}

    float P1() const { return p1_; }
    void SetP1(float value) { p1_ = value; }
    float P2() const { return p2_; }
    void SetP2(float value) { p2_ = value; }

    float Interpolate(float t) const override;
    std::string ToString() const override;

private:
    float p1_, p2_;
};

}  // namespace Ext::Algorithm
