#pragma once

#include "platform/engine/graphics/image.h"
#include "toolkit/pools/graphic_pool.h"

namespace Ext::Quelt3D::UI {

class SpritesComponent;

namespace Pool {

/// An element that shows one sprite of its pool's list.
class ImageCache : public GraphicCache {
public:
    Engine::Ref<Engine::Image> Image() const { return graphic.As<Engine::Image>(); }
    Engine::Ref<SpritesComponent> SharedSprites() const;

    /// -1 until it is set.
    int SpriteIndex() const { return spriteIndex_; }
    /// Does nothing without a list. An index outside the list clears the image's sprite.
    void SetSpriteIndex(int value);

    std::string ToString() const override;

private:
    int spriteIndex_ = -1;
};

class ImagePool : public PoolOf<GraphicPool, ImageCache> {
public:
    // Set by the scene.
    Engine::Ref<SpritesComponent> sprites;

    const Engine::Ref<SpritesComponent>& Sprites() const { return sprites; }

    std::string ToString() const override;
};

}  // namespace Pool
}  // namespace Ext::Quelt3D::UI
