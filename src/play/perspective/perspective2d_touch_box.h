#pragma once

#include "platform/runtime/math.h"

namespace Ext::Quelt3D {
class Box2d;
}

namespace Perspective2d {

class Perspective2dSettings;

/// Lets a touch box travel down a lane, growing with its depth.
struct Perspective2dTouchBox {
    float additionalOffset01 = 0;  ///< Added to the progress.
    Engine::Vec2 offset;           ///< Of the centre, in box sizes. Its x pushes the outer lanes outwards.
    Engine::Vec2 area;             ///< The size on the judgement line.

    float AdditionalOffset01() const { return additionalOffset01; }
    void SetAdditionalOffset01(float progress) { additionalOffset01 = progress; }
    Engine::Vec2 Offset() const { return offset; }
    void SetOffset(Engine::Vec2 value) { offset = value; }
    Engine::Vec2 Area() const { return area; }
    void SetArea(Engine::Vec2 size) { area = size; }

    void SetBox(Ext::Quelt3D::Box2d& box, const Perspective2dSettings& settings, int32_t lane, float progress) const;
};

}  // namespace Perspective2d
