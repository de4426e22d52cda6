/*
 * Hooks the mask into its node's draw parts while enabled, and clears it afterwards.
 */
#include "platform/engine/graphics/rect_mask.h"

#include "platform/engine/scene/node.h"

namespace Engine {

void RectMask::WhenEnabled() {
    GetNode().drawParts.mask = this;
}

void RectMask::WhenDisabled() {
    GetNode().drawParts.mask = nullptr;
}

}  // namespace Engine
