/*
 * Converts atlas records into engine textures and sprites, for a whole atlas or for one pack.
 * Pictures are decoded first, sprites are then cut out of those textures, and per-sprite textures
 * come from the sprites; a later step makes whatever earlier result it was not given. The
 * whole-atlas functions pair a sprite with its pack by name, while the single-pack ones follow the
 * pack's index list.
 */
#include "atlas/loader/converter.h"

#include <algorithm>

#include "toolkit/engine/asset_helpers.h"

namespace SpriteAtlas::Quelt3D::Converter {
namespace {

bool HasSprites(const Data* data) {
    return data && data->SpriteResources;
}

// Indexes come from the file, so one out of range gives null. Call it only after HasSprites, since
// the table is dereferenced here.
const Data::SpriteResource* ResourceAt(const Data& data, int index) {
    return index >= 0 && index < std::ssize(*data.SpriteResources) ? &(*data.SpriteResources)[index] : nullptr;
}

}  // namespace

Engine::Rect ToQueltRect(const Rect& rect) {
    // Edges 10 and 20 become 10.5 and 19.5, which is 9 wide.
    return Engine::Rect::FromCorners({rect.Left + 0.5f, rect.Top + 0.5f}, {rect.Right - 0.5f, rect.Bottom - 0.5f});
}

Engine::Rect ToQueltRect(const RectI& rect) {
    return ToQueltRect(rect.ToRectF());
}

Engine::Vec2 ToQueltVector(Vector pos) {
    return {pos.X, pos.Y};
}

Engine::Vec2 ToQueltVector(Point pos) {
    return {pos.X, pos.Y};
}

TexturePtr ToPack(const Data::ImagePack& imgPack) {
    TexturePtr texture = Engine::Texture::Decode(imgPack.Image);
    // ToSpriteListAll finds the pack by this name.
    if (texture) texture->SetName(imgPack.Name);
    return texture;
}

SpritePtr ToSprite(const Data::SpriteResource& sprRes, const TexturePtr& pack) {
    const Engine::Rect area = ToQueltRect(sprRes.ToDisplayRect());
    const bool inside = area.x >= 0 && area.y >= 0 && area.XMax() <= pack->Size().x && area.YMax() <= pack->Size().y;
    // Equal edges at 10 become 10.5 and 9.5 and so have a negative width: an empty rectangle makes
    // no sprite.
    if (!inside || area.width < 0 || area.height < 0) return nullptr;

    auto sprite = Engine::MakeShared<Engine::Sprite>(pack, area, PIVOT);
    sprite->SetName(sprRes.Name);
    return sprite;
}

TexturePtr ToTexture(const Data::SpriteResource& sprRes, const SpritePtr& spr) {
    if (!spr) return nullptr;
    TexturePtr texture = Ext::Quelt3D::QueltExtension::ToTexture2D(spr, ToQueltRect(sprRes.TrimRect));
    texture->SetName(sprRes.Name);
    return texture;
}

Textures ToPackAll(const Data& data) {
    Textures packs;
    if (!data.ImagePacks) return packs;
    for (const Data::ImagePack& pack : *data.ImagePacks) packs.push_back(ToPack(pack));
    return packs;
}

std::optional<Sprites> ToSpriteListAll(const Data* data, const Textures* packs) {
    if (!HasSprites(data)) return std::nullopt;
    const Textures textures = packs ? *packs : ToPackAll(*data);

    Sprites sprites;
    for (const Data::SpriteResource& resource : *data->SpriteResources) {
        // Undecoded packs are passed over, and the first of several with the same name is taken.
        const auto pack = std::ranges::find_if(
            textures, [&](const TexturePtr& texture) { return texture && texture->Name() == resource.PackName; });
        sprites.push_back(pack == textures.end() ? nullptr : ToSprite(resource, *pack));
    }
    return sprites;
}

std::optional<Textures> ToTextureListAll(const Data* data, const Textures* packs, const Sprites* spriteList) {
    if (!HasSprites(data)) return std::nullopt;
    // The dereference holds because HasSprites was checked above, and ToSpriteListAll gives no
    // list only when that check fails.
    const Sprites sprites = spriteList ? *spriteList : *ToSpriteListAll(data, packs);

    Textures textures;
    // A handed-in list longer than the sprite table makes at() throw.
    for (size_t i = 0; i < sprites.size(); ++i) textures.push_back(ToTexture(data->SpriteResources->at(i), sprites[i]));
    return textures;
}

std::optional<Sprites> ToSpriteList(const Data::ImagePack* imgPack, const Data* data, TexturePtr pack) {
    if (!imgPack || !HasSprites(data)) return std::nullopt;
    if (!pack) pack = ToPack(*imgPack);

    Sprites sprites;
    if (!pack) return sprites;
    for (const int index : imgPack->SprResIdxes) {
        const Data::SpriteResource* resource = ResourceAt(*data, index);
        // Index 9 in a table of six gives a null entry, so entry i still belongs to
        // SprResIdxes[i].
        sprites.push_back(resource ? ToSprite(*resource, pack) : nullptr);
    }
    return sprites;
}

std::optional<Textures> ToTextureList(const Data::ImagePack* imgPack, const Data* data, TexturePtr pack,
                                      const Sprites* spriteList) {
    if (!imgPack || !HasSprites(data)) return std::nullopt;
    if (!pack) pack = ToPack(*imgPack);

    Textures textures;
    if (!pack) return textures;
    // The texture is passed on so that the picture is not decoded a second time.
    const Sprites sprites = spriteList ? *spriteList : *ToSpriteList(imgPack, data, pack);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Data::SpriteResource* resource = ResourceAt(*data, imgPack->SprResIdxes.at(i));
        textures.push_back(resource ? ToTexture(*resource, sprites[i]) : nullptr);
    }
    return textures;
}

}  // namespace SpriteAtlas::Quelt3D::Converter
