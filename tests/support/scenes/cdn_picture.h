#pragma once

#include <string>

#include "platform/engine/graphics/sprite.h"
#include "platform/engine/graphics/texture.h"
#include "platform/engine/scene/resources.h"

namespace Testing {

/// A picture below the built CDN tree's "res/", as if it had been downloaded.
inline Engine::Shared<Engine::Sprite> CdnPicture(const std::string& path) {
    const auto file = Engine::Resources::Folder().parent_path() / "cdn/res" / (path + ".png");
    return Engine::MakeShared<Engine::Sprite>(Engine::Texture::ReadFile(file));
}

}  // namespace Testing
