#pragma once

#include <string>
#include <string_view>

#include "platform/engine/graphics/sprite.h"

namespace Ext::Quelt3D::UI {

/// A sprite with its texture and uv rectangle, worked out once. Held as Shared<SpriteCache>, and told apart by
/// identity.
///
/// A pixel offset holds four insets in pixels: x is the left one, y the bottom, width the right and height the top.
class SpriteCache {
public:
    explicit SpriteCache(Engine::Shared<Engine::Sprite> sprite, Engine::Vec2 sizeOffset = {});
    SpriteCache(Engine::Shared<Engine::Sprite> sprite, Engine::Rect pixelOffset, Engine::Vec2 sizeOffset = {});

    /// For scenes: the cache of a built-in picture. Throws when there is no such picture.
    static Engine::Shared<SpriteCache> Load(std::string_view path);

    /// Whether there is a cache and it has a sprite.
    static bool IsValid(const Engine::Shared<SpriteCache>& cache) { return cache && cache->sprite_; }

    void Assign(Engine::Shared<Engine::Sprite> sprite, Engine::Vec2 sizeOffset = {});
    void Assign(Engine::Shared<Engine::Sprite> sprite, Engine::Rect pixelOffset, Engine::Vec2 sizeOffset = {});

    const Engine::Shared<Engine::Sprite>& GetSprite() const { return sprite_; }
    const Engine::Shared<Engine::Texture>& GetTexture() const { return texture_; }
    Engine::Rect UVRect() const { return uvRect_; }
    Engine::Vec2 SizeOffset() const { return sizeOffset_; }
    /// In pixels, less the size offset. For design units, see Sprite::NativeSize.
    Engine::Vec2 Size() const;

    std::string ToString() const;

private:
    Engine::Shared<Engine::Sprite> sprite_;
    Engine::Shared<Engine::Texture> texture_;
    Engine::Rect uvRect_;
    Engine::Vec2 sizeOffset_;
};

}  // namespace Ext::Quelt3D::UI
