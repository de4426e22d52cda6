#include "foundation/algorithm/math_helper.h"

#include <algorithm>

#include "platform/engine/scene/time.h"

namespace MathHelper {
namespace {

bool HasArrived(Engine::Vec2 way) {
    return glm::dot(way, way) < 1e-10f;
}

}  // namespace

float CalculateATS(float currentTime, float startTime, float manualTime, float nextProgressTarget,
                   float nextProgressPrev) {
    const float left = std::max(0.0f, 1 - (currentTime - startTime) / manualTime / nextProgressTarget);
    return nextProgressTarget + (nextProgressPrev - nextProgressTarget) * left;
}

float CalculateATS(float startTime, float manualTime, float nextProgressTarget, float nextProgressPrev) {
    return CalculateATS(Engine::Time::RealNow(), startTime, manualTime, nextProgressTarget, nextProgressPrev);
}

Engine::Vec2 Translate(Engine::Vec2 cur, Engine::Vec2 dest, float progress, bool) {
    const Engine::Vec2 way = dest - cur;
    return HasArrived(way) ? dest : cur + way * std::clamp(progress, 0.0f, 1.0f);
}

Engine::Vec2 Translate4Fixed(Engine::Vec2 cur, Engine::Vec2 dest, float power, bool clamp) {
    const Engine::Vec2 way = dest - cur;
    const float distance = glm::length(way);
    return HasArrived(way) || (clamp && power >= distance) ? dest : cur + way / distance * power;
}

}  // namespace MathHelper
