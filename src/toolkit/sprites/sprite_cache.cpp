/*
 * Bundles a sprite with its texture, uv rectangle and size offset, so that users need not work
 * them out each time. The constructors and both forms of assignment end in one method that sets
 * all four fields together. A null sprite is accepted there and gives an empty cache, while
 * loading by path throws instead.
 */
#include "toolkit/sprites/sprite_cache.h"

#include "platform/runtime/format.h"
#include "toolkit/sprites/sprite_extension.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

SpriteCache::SpriteCache(Shared<Sprite> sprite, Vec2 sizeOffset) {
    Assign(std::move(sprite), sizeOffset);
}

SpriteCache::SpriteCache(Shared<Sprite> sprite, Rect pixelOffset, Vec2 sizeOffset) {
    Assign(std::move(sprite), pixelOffset, sizeOffset);
}

Shared<SpriteCache> SpriteCache::Load(std::string_view path) {
    Shared<Sprite> sprite = Sprite::Load(path);
    if (!sprite) throw ArgumentError(Format("There is no built-in picture \"{0}\"", path));
    return MakeShared<SpriteCache>(std::move(sprite));
}

void SpriteCache::Assign(Shared<Sprite> sprite, Vec2 sizeOffset) {
    Assign(std::move(sprite), Rect{}, sizeOffset);
}

void SpriteCache::Assign(Shared<Sprite> sprite, Rect pixelOffset, Vec2 sizeOffset) {
    sprite_ = std::move(sprite);
    // Reads the member, as the parameter has just been moved from.
    texture_ = sprite_ ? sprite_->GetTexture() : nullptr;
    uvRect_ = SpriteExtension::GetUVRect(sprite_, pixelOffset, true);
    sizeOffset_ = sizeOffset;
}

Vec2 SpriteCache::Size() const {
    // A sprite of 64 x 32 with an offset of (4, 2) gives 60 x 30.
    return sprite_ ? sprite_->Area().Size() - sizeOffset_ : Vec2();
}

std::string SpriteCache::ToString() const {
    return Format("{{SPR:{0}, TEXTURE:{1}, UV:{2}, SIZE_OFF:{3}}}", sprite_ ? sprite_->Name() : "null",
                  texture_ ? texture_->Name() : "null",
                  Format("({0}, {1}, {2}, {3})", uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height),
                  Format("({0}, {1})", sizeOffset_.x, sizeOffset_.y));
}

}  // namespace Ext::Quelt3D::UI
