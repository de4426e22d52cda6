#pragma once

#include "toolkit/graphics/optimized_image.h"

namespace Ext::Quelt3D::UI {

/// One quad that shows a window of its sprite. A scale below 1 shows the part around the pivot, and the offset scrolls
/// it, in units of the sprite's own size.
class OptimizedRectImage : public OptimizedImage {
public:
    Engine::Vec2 UvOffset() const { return uvOffset_; }
    void SetUvOffset(Engine::Vec2 offset);
    Engine::Vec2 UvScale() const { return uvScale_; }
    void SetUvScale(Engine::Vec2 scale);
    Engine::Vec2 UvPivot() const { return uvPivot_; }
    void SetUvPivot(Engine::Vec2 pivot);
    void SetUv(Engine::Vec2 uvOffset, Engine::Vec2 uvScale);

    /// The whole sprite and the window, in uv units of the texture.
    Engine::Rect SpriteUvRect() const { return spriteUvRect_; }
    Engine::Rect CurrentUvRect() const { return currentUvRect_; }
    void UpdateUvRect() { OnUpdateUvRect(CurrentSprite(), true); }

    bool IsCacheable() const override { return false; }

protected:
    void OnUpdateUvRect(const Engine::Shared<Engine::Sprite>& sprite, bool rebuild);

    void OnSpriteChanged(const Engine::Shared<Engine::Sprite>& sprite) override { OnUpdateUvRect(sprite, false); }
    void OnPopulateMeshMainProcess(const Translator& translator, const Engine::RectTransform& rectTrans,
                                   const Engine::Shared<Engine::Sprite>& sprite, Engine::Mesh& toFill) override;

private:
    Engine::Vec2 uvOffset_, uvScale_{1, 1}, uvPivot_{0.5f, 0.5f};
    Engine::Rect spriteUvRect_, currentUvRect_;
};

}  // namespace Ext::Quelt3D::UI
