/*
 * Sets a card's opacity each frame from how far its pivot lies from x = 0, after dividing out the
 * world scale.
 */
#include "screens/cards/fading_card.h"

#include <cmath>

#include "platform/engine/graphics/group_alpha.h"

namespace Program::View::Common {

void FadingCard::LateEachFrame() {
    if (!canvasGroup) return;

    const Engine::Transform& transform = GetNode().GetTransform();
    const float scale = transform.WorldScale().x;
    if (scale == 0) return;

    const float distance = Engine::Clamp01(std::abs(transform.WorldPosition().x / scale) / applyRangeValue);
    // With the defaults, a pivot 568 units away gives a distance of 0.5 and a presence of 0.5 /
    // 0.8 = 0.625, so the first group gets an alpha of about 0.72. An enabledRange of 1 never
    // reaches the division by zero.
    const float presence = distance <= enabledRange ? 1 : (1 - distance) / (1 - std::max(0.0f, enabledRange));
    canvasGroup->SetAlpha(std::lerp(minAlpha, 1.0f, presence));
    if (canvasGroup2) canvasGroup2->SetAlpha(presence);
}

}  // namespace Program::View::Common
