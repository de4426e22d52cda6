/*
 * Turns a position on a clock into a factor for its next step: it climbs to 1 at the start, holds
 * there, and falls off before totalTime.
 */
#include "screens/composer_stat/speed_controller.h"

#include "platform/runtime/math.h"

namespace Program::View::Content::ComposerStat {

float SpeedController::GetCurrentSpeedFactor(float currentTime, float totalTime) const {
    if (currentTime < expAnimAccelDurationRate) {
        const float gained = expAnimAccelInterpolator.Interpolate(currentTime / expAnimAccelDurationRate);
        return Engine::Lerp(expAnimMinAccelSpeed, 1.0f, gained);
    }

    // With the default spans and a total of 2, full speed lasts from 0.1 up to and including 1.9.
    const float brakingFrom = totalTime - expAnimDecelDurationRate;
    if (currentTime <= brakingFrom) return 1;

    const float lost = expAnimDecelInterpolator.Interpolate(Engine::InverseLerp(brakingFrom, totalTime, currentTime));
    return Engine::Lerp(1.0f, expAnimMinDecelSpeed, lost);
}

}  // namespace Program::View::Content::ComposerStat
