/*
 * Turns the stored progress into an eased point between the two positions and moves the target
 * there, when asked or late in each frame.
 */
#include "views/widgets/position_slider.h"

namespace Program::View::Common {

void PositionSlider::UpdatePosition() {
    if (!targetTransform) return;

    const float eased = interpolator.Interpolate(progressValue_);
    targetTransform->SetAnchoredPosition(Engine::Lerp(startPosition, endPosition, eased));
}

void PositionSlider::LateEachFrame() {
    if (autoUpdate) UpdatePosition();
}

}  // namespace Program::View::Common
