#pragma once

#include "toolkit/animation/interpolator.h"
#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::ComposerStat {

/// Eases the clock of the experience bar in and out.
class SpeedController : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    float expAnimMinAccelSpeed = 0.01f, expAnimMinDecelSpeed = 0.01f;
    float expAnimAccelDurationRate = 0.1f, expAnimDecelDurationRate = 0.1f;  ///< Seconds of that clock.
    Ext::Quelt3D::Interpolator expAnimAccelInterpolator, expAnimDecelInterpolator;

    /// What the frame time is multiplied by.
    float GetCurrentSpeedFactor(float currentTime, float totalTime) const;
};

}  // namespace Program::View::Content::ComposerStat
