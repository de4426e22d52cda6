#include "foundation/algorithm/curves.h"

#include <cmath>

#include "platform/runtime/format.h"

namespace Ext::Algorithm {

const std::shared_ptr<Linear>& Linear::Instance() {
    static const auto instance = std::make_shared<Linear>();
    return instance;
}

const std::shared_ptr<Constant>& Constant::Instance() {
    static const auto instance = std::make_shared<Constant>();
    return instance;
}

float Acceleration::Interpolate(float t) const {
    return factor_ > 0 ? static_cast<float>(std::pow(double{t}, double{factor_})) : t;
}

std::string Acceleration::ToString() const {
    return Engine::Format("Acceleration:{{Factor:{0}}}", factor_);
}

float Bezier3::Interpolate(float t) const {
    return t * t + (1 - t) * 2 * t * p1_;
}

std::string Bezier3::ToString() const {
    return Engine::Format("Bezier3:{{P1:{0}}}", p1_);
}

float Bezier4::Interpolate(float t) const {
    return t * t * t + (1 - t) * (3 * t * (1 - t)) * p1_ + (1 - t) * (3 * t * t) * p2_;
}

std::string Bezier4::ToString() const {
    return Engine::Format("Bezier4:{{P1:{0}, P2:{1}}}", p1_, p2_);
}

}  // namespace Ext::Algorithm
