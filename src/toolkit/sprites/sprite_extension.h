#pragma once

#include "platform/engine/graphics/sprite.h"

namespace Ext::Quelt3D::SpriteExtension {

/// The sprite's area in its texture, in uv units; zero without a sprite. `fullRect` asks for trimmed margins too, and
/// makes no difference while the engine trims none.
Engine::Rect GetUVRect(const Engine::Shared<Engine::Sprite>& sprite, bool fullRect);

/// The same, shrunk by insets in pixels: x is the left one, y the bottom, width the right and height the top.
Engine::Rect GetUVRect(const Engine::Shared<Engine::Sprite>& sprite, Engine::Rect pixelOffset, bool fullRect);

}  // namespace Ext::Quelt3D::SpriteExtension
