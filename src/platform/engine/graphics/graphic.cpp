/*
 * Caches the mesh of a drawable and ties the drawable to its node. CurrentMesh() rebuilds through
 * the virtual BuildMesh() when the dirty flag is set, or when the rectangle or the pixel grid's
 * generation differs from the last build. Enabling enters the graphic in the node's draw parts,
 * and disabling takes it out.
 */
#include "platform/engine/graphics/graphic.h"

#include "platform/engine/graphics/pixel_grid.h"
#include "platform/engine/scene/node.h"

namespace Engine {

Graphic::Graphic() {
    // Room for a sliced image, so that a pooled graphic allocates nothing when it is first shown.
    mesh_.Reserve(16, 54);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(color_, color) != color) MarkMeshDirty();
}

void Graphic::SetMaterial(Shared<Material> material) {
    material_ = material ? std::move(material) : Material::Default();
}

const Mesh& Graphic::CurrentMesh() {
    const Rect area = Area();
    const int grid = PixelGrid::Generation();
    if (meshDirty_ || area != builtArea_ || grid != builtGrid_) {
        builtArea_ = area;
        builtGrid_ = grid;
        // Cleared before BuildMesh(), so that a MarkMeshDirty() made during the build still counts
        // at the next call.
        meshDirty_ = false;
        mesh_.Clear();
        BuildMesh(mesh_);
    }
    return mesh_;
}

void Graphic::BuildMesh(Mesh& mesh) {
    mesh.AddQuad(Area(), color_, {0, 0, 1, 1});
}

void Graphic::WhenEnabled() {
    GetNode().drawParts.graphic = this;
}

void Graphic::WhenDisabled() {
    // Another graphic may have taken the entry since, and must keep it.
    if (GetNode().drawParts.graphic == this) GetNode().drawParts.graphic = nullptr;
}

Rect Graphic::Area() const {
    return GetNode().HasRectTransform() ? GetRectTransform().GetRect() : Rect{};
}

void Graphic::ReserveMesh(int vertexCount, int indexCount, int sectionCount) {
    mesh_.Reserve(vertexCount, indexCount);
    mesh_.ReserveSections(sectionCount);
}

void Graphic::Resize(Vec2 size) {
    auto& transform = GetRectTransform();
    // With both anchors at one point, the size delta alone gives the size.
    transform.SetAnchorMax(transform.AnchorMin());
    transform.SetSizeDelta(size);
}

}  // namespace Engine
