#pragma once

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/graphics/texture.h"

namespace Ext::Quelt3D::UI {

/// A textured graphic of freely placed vertices; without a texture it is drawn in their colours. Only a new texture
/// rebuilds the mesh: after any other change, call MarkMeshDirty.
class Polygon : public Engine::Graphic {
public:
    struct Vertex {
        Engine::Vec2 position;  ///< In the element's local units.
        Engine::Vec2 uv;        ///< Within the texture window.
        Engine::Color32 color{255, 255, 255, 255};
    };

    struct Iterator {
        const Polygon* polygon;
        int index;

        const Vertex& operator*() const { return polygon->Item(index); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    // Set by the scene.
    Engine::Vec2 uvOffset, uvScale{1, 1};  ///< The texture window.

    Engine::Vec2 UVOffset() const { return uvOffset; }
    void SetUVOffset(Engine::Vec2 offset) { uvOffset = offset; }
    Engine::Vec2 UVScale() const { return uvScale; }
    void SetUVScale(Engine::Vec2 scale) { uvScale = scale; }
    Engine::Vec2 ToLocalUV(Engine::Vec2 uv) const { return uvOffset + uv * uvScale; }

    const Engine::Shared<Engine::Texture>& GetTexture() const { return texture_; }
    void SetTexture(Engine::Shared<Engine::Texture> texture) {
        if (texture != texture_) MarkMeshDirty();
        texture_ = std::move(texture);
    }

    Engine::Texture* MainTexture() const override { return texture_.get(); }
    Engine::RectTransform& CachedRectTransform() const { return GetRectTransform(); }

    virtual int VertexCount() const = 0;
    /// Throws outside the range.
    virtual const Vertex& Item(int index) const = 0;
    const Vertex& operator[](int index) const { return Item(index); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, VertexCount()}; }

private:
    Engine::Shared<Engine::Texture> texture_;
};

}  // namespace Ext::Quelt3D::UI
