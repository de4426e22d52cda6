/*
 * Stores one quad that serves both vertex lookups and the mesh; neither the setter nor the mutable
 * reference marks the mesh dirty.
 */
#pragma once

#include "toolkit/graphics/quad_polygon.h"

namespace Ext::Quelt3D::UI {

class SingleQuadPolygon : public QuadPolygon {
public:
    // Set by the scene.
    Quad quad;

    Quad& SingleQuad() { return quad; }
    void SetSingleQuad(const Quad& value) { quad = value; }

    const Vertex& Item(int index) const override { return quad[index]; }

protected:
    void BuildMesh(Engine::Mesh& mesh) override { OnPopulateQuad(mesh, quad); }
};

}  // namespace Ext::Quelt3D::UI
