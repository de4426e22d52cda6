#pragma once

#include "toolkit/graphics/optimized_image.h"

namespace Ext::Quelt3D::UI {

/// Shows its sprite on one quad whose corners are placed and coloured freely.
class OptimizedQuadPolyImage : public OptimizedImage {
public:
    struct Vertex {
        Engine::Vec2 position;  ///< In the element's local units.
        Engine::Color32 color{255, 255, 255, 255};
    };

    struct Quad {
        Vertex LT, RT, RB, LB;

        /// In the order above; any other index throws.
        const Vertex& Item(int index) const;
        const Vertex& operator[](int index) const { return Item(index); }
        void SetColorAll(Engine::Color color) { LT.color = RT.color = RB.color = LB.color = color; }
    };

    // Set by the scene.
    Quad quad;  ///< Call MarkMeshDirty after editing it.

    OptimizedQuadPolyImage();

    Quad& GetQuad() { return quad; }

    /// Whether the picture is drawn in perspective.
    bool FixToAffineUV() const { return fixToAffineUV_; }
    void SetFixToAffineUV(bool value);

    /// These apply to coordinates of the whole texture, which for a built-in picture is a shared page.
    Engine::Vec2 UVOffset() const { return uvOffset_; }
    void SetUVOffset(Engine::Vec2 offset);
    Engine::Vec2 UVScale() const { return uvScale_; }
    void SetUVScale(Engine::Vec2 scale);
    Engine::Vec2 ToLocalUV(Engine::Vec2 uv) const { return uvOffset_ + uv * uvScale_; }

    bool IsCacheable() const override { return false; }

protected:
    void OnSpriteChanged(const Engine::Shared<Engine::Sprite>&) override {}
    void OnPopulateMeshMainProcess(const Translator& translator, const Engine::RectTransform& rectTrans,
                                   const Engine::Shared<Engine::Sprite>& sprite, Engine::Mesh& toFill) override;

private:
    bool fixToAffineUV_ = false;
    Engine::Vec2 uvOffset_, uvScale_{1, 1};
};

}  // namespace Ext::Quelt3D::UI
