/*
 * Tests points against a rectangle derived from center and size, which the setters recompute.
 * World points pass through the node's inverse matrix; parent-space points use only its position
 * and scale.
 */
#include "toolkit/engine/box2d.h"

#include "toolkit/engine/engine_text.h"

namespace Ext::Quelt3D {

using Engine::Vec2;

void Box2d::SetCenter(Vec2 value) {
    center = value;
    UpdateRect();
}

void Box2d::SetSize(Vec2 value) {
    size = value;
    UpdateRect();
}

Vec2 Box2d::LocalCenter() const {
    return center + Vec2(GetTransform().LocalPosition());
}

// The final 1 makes the matrix apply its translation as well.
Engine::Vec4 Box2d::WorldToLocalPos(Vec2 point) const {
    return GetTransform().WorldToLocal() * Engine::Vec4(point, 0, 1);
}

bool Box2d::OverlapPoint(Vec2 point) const {
    return IsActiveAndEnabled() && rect_.Contains(Vec2(WorldToLocalPos(point)));
}

bool Box2d::OverlapPointByLocal(Vec2 localPoint) const {
    if (!IsActiveAndEnabled()) return false;

    const Engine::Vec3 scale = GetTransform().LocalScale();
    // Only the extent is scaled: x from -1 to 1 at scale 3 becomes -1 to 5.
    const Engine::Rect scaled{rect_.x, rect_.y, rect_.width * scale.x, rect_.height * scale.y};
    return scaled.Contains(localPoint - Vec2(GetTransform().LocalPosition()));
}

std::string Box2d::ToString() const {
    return Engine::Format("{{Center:{0}, Size:{1}, Rect:{2} LocalCenter:{3}}}", EngineText(center), EngineText(size),
                          EngineText(rect_), EngineText(LocalCenter()));
}

}  // namespace Ext::Quelt3D
