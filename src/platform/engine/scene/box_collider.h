#pragma once

#include "platform/engine/scene/component.h"
#include "platform/runtime/math.h"

namespace Engine {

/// The extent of a world sprite: a box around its node's origin, in local units.
class BoxCollider : public Component {
public:
    Vec2 size{1, 1};
};

}  // namespace Engine
