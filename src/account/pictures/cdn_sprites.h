#pragma once

#include <unordered_map>

#include "net/cdn/www_handle.h"
#include "platform/engine/graphics/sprite.h"

namespace Program::Model::Service::Content {

/// The sprites of downloaded pictures: one for each texture, kept until each of its loads has had its unload.
class CdnSprites {
public:
    using Handle = Engine::Shared<Ext::Quelt3D::Cdn::WWWFile::Handle>;

    /// Null for a null handle, and for a download that failed.
    static Engine::Shared<Engine::Texture> LoadTexture(const Handle& handle);

    /// Null likewise. `pixelOffset` moves the edges as CutSprite does, and counts only for a texture's first load.
    Engine::Shared<Engine::Sprite> LoadSprite(const Handle& handle, Engine::Rect pixelOffset = {});
    /// Does nothing for null.
    void UnloadSprite(const Engine::Shared<Engine::Sprite>& sprite);

private:
    struct SpritePair {
        Engine::Shared<Engine::Sprite> sprite;
        Handle handle;  ///< Keeps the file in the memory cache, so that a later load finds the same texture.
        int loads = 0;
    };

    std::unordered_map<const Engine::Texture*, SpritePair> spriteMap_;
};

}  // namespace Program::Model::Service::Content
