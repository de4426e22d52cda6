#pragma once

#include <vector>

#include "toolkit/graphics/quad_polygon.h"

namespace Ext::Quelt3D::UI {

class MultipleQuadPolygon : public QuadPolygon {
public:
    // Set by the scene.
    std::vector<Quad> quads;

    std::vector<Quad>& Quads() { return quads; }

    int VertexCount() const override { return 4 * static_cast<int>(quads.size()); }
    const Vertex& Item(int index) const override { return quads.at(index / 4)[index % 4]; }

protected:
    void BuildMesh(Engine::Mesh& mesh) override {
        for (const Quad& quad : quads) OnPopulateQuad(mesh, quad);
    }
};

}  // namespace Ext::Quelt3D::UI
