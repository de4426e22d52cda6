#include "toolkit/animation/single_quad_poly_animation.h"

#include "toolkit/graphics/single_quad_polygon.h"

namespace Ext::Quelt3D::UI {

void SingleQuadPolyAnimation::EachFrame() {
    if (!target) return;

    target->SetSingleQuad({
        .LT = {LT, LTUV, LTColor},
        .RT = {RT, RTUV, RTColor},
        .RB = {RB, RBUV, RBColor},
        .LB = {LB, LBUV, LBColor},
    });
    target->MarkMeshDirty();
}

}  // namespace Ext::Quelt3D::UI
