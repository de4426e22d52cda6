/*
 * Turns a quad's four corners into mesh vertices, mapping their uv through the texture window and,
 * with `fixToAffineUV`, applying a perspective factor to each. The corners are built in `vbo_`,
 * which every call overwrites.
 */
#include "toolkit/graphics/quad_polygon.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

QuadPolygon::Quad QuadPolygon::Quad::Between(Vec2 lt, Vec2 rt, Vec2 rb, Vec2 lb) {
    Quad quad;
    quad.LT.position = lt;
    quad.RT.position = rt;
    quad.RB.position = rb;
    quad.LB.position = lb;
    return quad;
}

const Polygon::Vertex& QuadPolygon::Quad::Item(int index) const {
    return FreeQuad::CornerAt(*this, index, "QUADPOLY_EXCEPT");
}

// The v axis runs upwards, so the top corners take YMax, as in the default quad.
void QuadPolygon::Quad::SetUvFromRect(Rect rect) {
    LT.uv = {rect.x, rect.YMax()};
    RT.uv = rect.Max();
    RB.uv = {rect.XMax(), rect.y};
    LB.uv = rect.Min();
}

QuadPolygon::QuadPolygon() {
    SetMaterial(FreeQuad::PerspectiveMaterial());
}

void QuadPolygon::OnPopulateQuad(Mesh& mesh, const Quad& quad) {
    for (int i = 0; i < 4; ++i) {
        vbo_[i] = FreeQuad::MakeCorner(quad[i].position, quad[i].color, GetColor(), ToLocalUV(quad[i].uv));
    }

    if (fixToAffineUV) {
        // All factors are taken from the unchanged corners before the first is altered; a corner
        // without a factor keeps its plain uv.
        const auto factors = FreeQuad::PerspectiveFactors(vbo_);
        for (int i = 0; i < 4; ++i) {
            if (factors[i]) ReplaceUV(*factors[i], i);
        }
    }
    mesh.AddQuad(vbo_);
}

}  // namespace Ext::Quelt3D::UI
