/*
 * Places a touch box on a lane, with its size and offset both scaled by the depth that the
 * progress reaches.
 */
#include "play/perspective/perspective2d_touch_box.h"

#include "play/perspective/perspective2d_settings.h"
#include "toolkit/engine/box2d.h"

namespace Perspective2d {

void Perspective2dTouchBox::SetBox(Ext::Quelt3D::Box2d& box, const Perspective2dSettings& settings, int32_t lane,
                                   float progress) const {
    const float depth = settings.ToAcceleration(additionalOffset01 + progress);
    // Runs from -1 to 1 across the lanes, which mirrors the x offset between the two sides.
    const float side = Engine::Lerp(-1.0f, 1.0f, settings.ToX01(lane));
    const Engine::Vec2 size = depth * area;

    box.SetCenter(settings.Sample(lane, depth) + size * offset * Engine::Vec2(side, 1));
    box.SetSize(size);
}

}  // namespace Perspective2d
