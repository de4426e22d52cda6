/*
 * Lets the elements of a pool share one sprite list, which each reaches through its pool and reads
 * by index.
 */
#include "toolkit/pools/image_pool.h"

#include "platform/runtime/format.h"
#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI::Pool {

Engine::Ref<SpritesComponent> ImageCache::SharedSprites() const {
    const auto images = pool.As<ImagePool>();
    return images ? images->sprites : nullptr;
}

void ImageCache::SetSpriteIndex(int value) {
    const auto sprites = SharedSprites();
    // Without a list the index is not recorded, so the same value can be set again once there is
    // one. With a list, repeating the current index does not read the list again.
    if (!sprites || value == spriteIndex_) return;

    spriteIndex_ = value;
    const auto entry = sprites->Item(value);
    Image()->SetSprite(entry ? entry->GetSprite() : nullptr);
}

std::string ImageCache::ToString() const {
    return Engine::Format("{{{0}, SharedSprites:{1}, SpriteIndex:{2}}}", PoolCache::ToString(), SharedSprites(),
                          spriteIndex_);
}

std::string ImagePool::ToString() const {
    return Engine::Format("{{{0}, Sprites:{1}}}", GraphicPool::ToString(), sprites);
}

}  // namespace Ext::Quelt3D::UI::Pool
