/*
 * Supplies blank sprites of a known size to tests that need glyphs to lay out but no picture in
 * them.
 */
#pragma once

#include "platform/engine/scene/builder.h"
#include "toolkit/sprites/sprites_component.h"

namespace Testing {

// Each call makes a texture of its own, so no two sprites share one.
inline Engine::Shared<Engine::Sprite> BlankSprite(int width, int height = 30) {
    return Engine::MakeShared<Engine::Sprite>(Engine::MakeShared<Engine::Texture>(width, height));
}

/// A list of blank sprites, each 20 x 30.
inline Ext::Quelt3D::UI::SpritesComponent& BlankGlyphs(Engine::Builder node, int count) {
    auto& list = node.Add<Ext::Quelt3D::UI::SpritesComponent>();
    for (int i = 0; i < count; ++i) list.WithSprites({BlankSprite(20)});
    return list;
}

}  // namespace Testing
