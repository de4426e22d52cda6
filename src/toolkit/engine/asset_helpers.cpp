/*
 * Releases textures by name or by disuse, and cuts a sprite's area out of its texture, reading the
 * pixels into a new one.
 */
#include "toolkit/engine/asset_helpers.h"

#include "platform/engine/scene/resources.h"
#include "toolkit/engine/engine_text.h"

namespace Ext::Quelt3D::QueltExtension {

using Engine::Rect;
using Engine::Shared;
using Engine::Texture;
using Engine::ToInt;

void UnloadUnusedAndGC() {
    Engine::Resources::ReleaseUnused();
}

void TexturesForcedUnloading(std::span<const std::string> texturesNamesToUnloading) {
    // Names are unloaded first, so that a single sweep follows them all.
    for (const std::string& name : texturesNamesToUnloading) Texture::UnloadNamed(name);
    UnloadUnusedAndGC();
}

Shared<Texture> ToTexture2D(const Shared<Engine::Sprite>& sprite, const Rect& addPixels) {
    const Shared<Texture>& source = sprite->GetTexture();
    // Offsets move the corners: an area from (10,10) to (20,20) with offsets (-2,-2) and (2,2)
    // becomes (8,8) to (22,22).
    const Rect area = Rect::FromCorners(sprite->Area().Min() + addPixels.Min(), sprite->Area().Max() + addPixels.Max());
    // This result is shared, not copied, so changing or unloading it affects the sprite too.
    if (area.width == source->Size().x) return source;

    const Engine::PixelRect block{ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height)};
    try {
        const auto copy = Engine::MakeShared<Texture>(block.width, block.height);
        copy->WritePixels(source->ReadPixels(block));
        return copy;
    } catch (const std::exception& exception) {
        // Rethrown with the sprite's name and block, to show which request failed.
        throw Engine::Error(Engine::Format("{0}, W:{1}, H:{2}, R:{3}, MIN:{4}, MAX:{5}\nE:{6}", sprite->Name(),
                                           block.width, block.height, EngineText(area), EngineText(area.Min()),
                                           EngineText(area.Max()), exception));
    }
}

}  // namespace Ext::Quelt3D::QueltExtension
