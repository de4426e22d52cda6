#pragma once

#include "platform/engine/graphics/graphic_renderer.h"
#include "platform/engine/graphics/material.h"
#include "platform/engine/graphics/mesh.h"
#include "platform/engine/scene/component.h"

namespace Engine {

class BlurredBackdrop;

/// Something that is drawn in its node's rectangle, below a canvas. A node has at most one enabled graphic.
///
/// The mesh is rebuilt when the graphic is next drawn after MarkMeshDirty() or a change of its rectangle. A subclass
/// that overrides WhenEnabled or WhenDisabled calls the base's.
class Graphic : public Component {
public:
    Graphic();

    /// The node's rectangle, in its own space; empty on a plain node.
    Rect Area() const;

    Color GetColor() const { return color_; }
    void SetColor(Color color);

    /// Never null: setting none brings the default back.
    const Shared<Material>& GetMaterial() const { return material_; }
    void SetMaterial(Shared<Material> material);

    /// Whether a pointer inside the rectangle stops here, even when nothing is drawn. Off at first.
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }

    GraphicRenderer& Renderer() { return renderer_; }
    const GraphicRenderer& Renderer() const { return renderer_; }

    /// The texture that the mesh is drawn from; null draws it in its plain colours.
    virtual Texture* MainTexture() const { return nullptr; }

    /// The size that the content asks for, in design units. The height is that at the present width.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }
    /// Pins the rectangle to its lower left anchor and gives it the picture's own size; nothing without a picture.
    virtual void UseNativeSize() {}

    void MarkMeshDirty() { meshDirty_ = true; }
    bool IsMeshDirty() const { return meshDirty_; }
    /// The mesh, rebuilt first when it is out of date.
    const Mesh& CurrentMesh();

    /// Whether the mesh is made for the window's pixel grid, and should be placed on it.
    virtual bool SnapsToPixels() const { return false; }
    virtual const BlurredBackdrop* AsBackdrop() const { return nullptr; }

protected:
    /// The mesh step: fills the empty `mesh`. This one covers the rectangle with the colour.
    virtual void BuildMesh(Mesh& mesh);

    void WhenEnabled() override;
    void WhenDisabled() override;

    void ReserveMesh(int vertexCount, int indexCount, int sectionCount = 0);
    void Resize(Vec2 size);

private:
    Color color_{1, 1, 1, 1};
    Shared<Material> material_ = Material::Default();
    GraphicRenderer renderer_;
    bool blocksInput_ = false;

    Mesh mesh_;
    bool meshDirty_ = true;
    Rect builtArea_;
    int builtGrid_ = 0;
};

}  // namespace Engine
