#pragma once

#include "toolkit/graphics/free_quad.h"
#include "toolkit/graphics/polygon.h"

namespace Ext::Quelt3D::UI {

/// The base of the polygons that are made of quads.
class QuadPolygon : public Polygon {
public:
    /// It spans the whole texture window at first.
    struct Quad {
        Vertex LT{.uv = {0, 1}}, RT{.uv = {1, 1}}, RB{.uv = {1, 0}}, LB{.uv = {0, 0}};

        /// For scenes: a white quad with these corners.
        static Quad Between(Engine::Vec2 lt, Engine::Vec2 rt, Engine::Vec2 rb, Engine::Vec2 lb);

        /// In the order above; any other index throws.
        const Vertex& Item(int index) const;
        const Vertex& operator[](int index) const { return Item(index); }
        void SetColorAll(Engine::Color color) { LT.color = RT.color = RB.color = LB.color = color; }
        void SetUvFromRect(Engine::Rect rect);
    };

    // Set by the scene.
    bool fixToAffineUV = false;  ///< Draw the texture in perspective.

    QuadPolygon();

    bool FixToAffineUV() const { return fixToAffineUV; }
    void SetFixToAffineUV(bool value) { fixToAffineUV = value; }

    int VertexCount() const override { return 4; }

protected:
    /// Appends one quad.
    void OnPopulateQuad(Engine::Mesh& mesh, const Quad& quad);

private:
    void ReplaceUV(float q, int index) { FreeQuad::ApplyPerspective(vbo_[index], q); }

    FreeQuad::Corners vbo_;
};

}  // namespace Ext::Quelt3D::UI
