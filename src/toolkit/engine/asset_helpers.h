#pragma once

#include <span>
#include <string>

#include "platform/engine/graphics/sprite.h"

namespace Ext::Quelt3D::QueltExtension {

/// Gives a texture's memory back at once. Other assets go with their last holder, and so need nothing.
template <class T>
void Unload(const Engine::Shared<T>& asset) {
    if constexpr (requires { asset->Unload(); }) {
        if (asset) asset->Unload();
    }
}

/// Frees the assets that nothing refers to.
void UnloadUnusedAndGC();

/// Unloads every texture with one of these names, even one that is still shown.
void TexturesForcedUnloading(std::span<const std::string> texturesNamesToUnloading);

/// A texture of the sprite's pixels, with the four edges of `addPixels` added to those of its rectangle. When that is
/// as wide as the sprite's own texture, that texture itself. Throws when the block reaches outside it.
Engine::Shared<Engine::Texture> ToTexture2D(const Engine::Shared<Engine::Sprite>& sprite,
                                            const Engine::Rect& addPixels = {});

}  // namespace Ext::Quelt3D::QueltExtension
