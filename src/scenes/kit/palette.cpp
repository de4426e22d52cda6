/*
 * Fills in a default size axis by axis, taking a delta of exactly 100 on an unstretched axis to
 * mean that it was not sized.
 */
#include "scenes/kit/palette.h"

namespace Kit {

Builder DefaultSize(Builder node, Vec2 size) {
    constexpr float UNSIZED = 100;

    Engine::RectTransform& rect = node.GetRectTransform();
    Vec2 delta = rect.SizeDelta();
    for (const int axis : {0, 1}) {
        const bool stretches = rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
        if (!stretches && delta[axis] == UNSIZED) delta[axis] = size[axis];
    }
    return node.Size(delta);
}

}  // namespace Kit
