/*
 * Turns finished downloads into sprites that are shared and counted by texture. LoadSprite takes
 * its texture from LoadTexture, cuts a sprite only when that texture has no entry yet, and counts
 * each load. UnloadSprite finds the entry again through the sprite's own texture and counts back.
 */
#include "account/pictures/cdn_sprites.h"

#include "net/cdn/www_managed_ui.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

Shared<Engine::Texture> CdnSprites::LoadTexture(const Handle& handle) {
    return handle && handle->Valid() && handle->Value()->Succeed() ? handle->Value()->Texture() : nullptr;
}

Shared<Engine::Sprite> CdnSprites::LoadSprite(const Handle& handle, Engine::Rect pixelOffset) {
    const Shared<Engine::Texture> texture = LoadTexture(handle);
    if (!texture) return nullptr;

    if (!spriteMap_.contains(texture.get())) {
        spriteMap_.emplace(texture.get(),
                           SpritePair{Ext::Quelt3D::Cdn::UI::WWWManagedUI::CutSprite(texture, pixelOffset), handle});
    }
    SpritePair& pair = spriteMap_.at(texture.get());
    ++pair.loads;
    return pair.sprite;
}

void CdnSprites::UnloadSprite(const Shared<Engine::Sprite>& sprite) {
    if (!sprite) return;

    const auto found = spriteMap_.find(sprite->GetTexture().get());
    // After two loads the first unload only lowers the count; the second drops sprite and handle
    // together.
    if (found != spriteMap_.end() && --found->second.loads == 0) spriteMap_.erase(found);
}

}  // namespace Program::Model::Service::Content
