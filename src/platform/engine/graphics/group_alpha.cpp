/*
 * Holds an opacity within 0..1 and enters itself in its node's draw parts while enabled.
 */
#include "platform/engine/graphics/group_alpha.h"

#include <algorithm>

#include "platform/engine/scene/node.h"

namespace Engine {

void GroupAlpha::SetAlpha(float alpha) {
    // NaN fails the comparison and becomes 0.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0f) : 0;
}

void GroupAlpha::WhenEnabled() {
    GetNode().drawParts.group = this;
}

void GroupAlpha::WhenDisabled() {
    GetNode().drawParts.group = nullptr;
}

}  // namespace Engine
