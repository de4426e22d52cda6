#pragma once

#include "platform/engine/graphics/texture.h"

namespace Ext::Quelt3D::ImageResizer {

/// A new texture, each pixel sampled bilinearly at its lower left corner. Null without a source.
Engine::Shared<Engine::Texture> ScaleTexture(const Engine::Shared<Engine::Texture>& source, int targetWidth,
                                             int targetHeight);

}  // namespace Ext::Quelt3D::ImageResizer
