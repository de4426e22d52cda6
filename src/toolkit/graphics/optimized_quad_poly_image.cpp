#include "toolkit/graphics/optimized_quad_poly_image.h"

#include "toolkit/graphics/free_quad.h"
#include "toolkit/graphics/visible_change.h"
#include "toolkit/sprites/sprite_extension.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

const OptimizedQuadPolyImage::Vertex& OptimizedQuadPolyImage::Quad::Item(int index) const {
    return FreeQuad::CornerAt(*this, index, "OTM_QUADPOLY_EXCEPT");
}

OptimizedQuadPolyImage::OptimizedQuadPolyImage() {
    SetMaterial(FreeQuad::PerspectiveMaterial());
}

void OptimizedQuadPolyImage::SetFixToAffineUV(bool value) {
    if (std::exchange(fixToAffineUV_, value) != value) MarkMeshDirty();
}

void OptimizedQuadPolyImage::SetUVOffset(Vec2 offset) {
    if (StoreVisibleChange(uvOffset_, offset)) MarkMeshDirty();
}

void OptimizedQuadPolyImage::SetUVScale(Vec2 scale) {
    if (StoreVisibleChange(uvScale_, scale)) MarkMeshDirty();
}

void OptimizedQuadPolyImage::OnPopulateMeshMainProcess(const Translator&, const RectTransform&,
                                                       const Shared<Sprite>& sprite, Mesh& toFill) {
    const Rect uv = SpriteExtension::GetUVRect(sprite, true);
    const std::array uvs{Vec2(uv.x, uv.YMax()), uv.Max(), Vec2(uv.XMax(), uv.y), uv.Min()};

    FreeQuad::Corners corners;
    for (int i = 0; i < 4; ++i) {
        corners[i] = FreeQuad::MakeCorner(quad[i].position, quad[i].color, GetColor(), ToLocalUV(uvs[i]));
    }

    if (fixToAffineUV_) {
        const auto factors = FreeQuad::PerspectiveFactors(corners);
        for (int i = 0; i < 4; ++i) {
            if (factors[i]) FreeQuad::ApplyPerspective(corners[i], *factors[i]);
        }
    }
    toFill.AddQuad(corners);
}

}  // namespace Ext::Quelt3D::UI
