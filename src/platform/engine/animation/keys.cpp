/*
 * Bends the linear fraction between two keys into the eased one by which ValueAt blends their
 * values.
 */
#include "platform/engine/animation/keys.h"

namespace Engine {

float Eased(Easing easing, float fraction) {
    constexpr float overshoot = 1.7f;
    const float left = 1 - fraction;
    switch (easing) {
        case Easing::Linear: return fraction;
        case Easing::In: return fraction * fraction * fraction;
        case Easing::Out: return 1 - left * left * left;
        case Easing::InOut: return fraction * fraction * (3 - 2 * fraction);
        // At 0.5 this is 1 - 0.25 * (1.35 - 1.7) = 1.0875, already past the key.
        case Easing::Back: return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Easing::Step: return fraction < 1 ? 0.0f : 1.0f;
    }
    return fraction;
}

}  // namespace Engine
