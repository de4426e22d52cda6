/*
 * Converts a sprite's pixel area, less optional insets, into uv units of its texture.
 */
#include "toolkit/sprites/sprite_extension.h"

namespace Ext::Quelt3D::SpriteExtension {

using namespace Engine;

Rect GetUVRect(const Shared<Sprite>& sprite, bool fullRect) {
    return GetUVRect(sprite, Rect{}, fullRect);
}

Rect GetUVRect(const Shared<Sprite>& sprite, Rect pixelOffset, bool /*fullRect*/) {
    if (!sprite) return {};

    const Rect area = sprite->Area();
    const Vec2 size = sprite->GetTexture()->Size();
    // For an area from 0 to 32 in a texture 64 wide, insets of 2 and 4 give 2 / 64 to 28 / 64.
    return Rect::FromCorners((area.Min() + pixelOffset.Min()) / size, (area.Max() - pixelOffset.Size()) / size);
}

}  // namespace Ext::Quelt3D::SpriteExtension
