/*
 * Draws one quad from the sprite's bounds and uv area; without a sprite there is neither a texture
 * nor a quad.
 */
#include "platform/engine/graphics/world_sprite.h"

namespace Engine {

void WorldSprite::SetSprite(Shared<Sprite> sprite) {
    sprite_ = std::move(sprite);
    MarkMeshDirty();
}

Texture* WorldSprite::MainTexture() const {
    return sprite_ ? sprite_->GetTexture().get() : nullptr;
}

void WorldSprite::BuildMesh(Mesh& mesh) {
    if (sprite_) mesh.AddQuad(sprite_->Bounds(), GetColor(), sprite_->UvArea());
}

}  // namespace Engine
