#pragma once

#include <optional>
#include <vector>

#include "atlas/data.h"
#include "platform/engine/graphics/sprite.h"

/// Turns an atlas's records into the engine's textures and sprites, on the main thread. Lists stay aligned with the
/// records they come from: what cannot be made is a null entry. A list is absent when the atlas has no sprite table;
/// textures and sprites that are not handed in are made.
namespace SpriteAtlas::Quelt3D::Converter {

using TexturePtr = Engine::Shared<Engine::Texture>;
using SpritePtr = Engine::Shared<Engine::Sprite>;
using Textures = std::vector<TexturePtr>;
using Sprites = std::vector<SpritePtr>;

inline const Engine::Vec2 PIVOT{0.5f, 0.5f};

/// Half a pixel inside every edge.
Engine::Rect ToQueltRect(const Rect& rect);
Engine::Rect ToQueltRect(const RectI& rect);
Engine::Vec2 ToQueltVector(Vector pos);
Engine::Vec2 ToQueltVector(Point pos);

/// Null when the picture cannot be decoded.
TexturePtr ToPack(const Data::ImagePack& imgPack);
/// Null when the sprite does not lie inside `pack`.
SpritePtr ToSprite(const Data::SpriteResource& sprRes, const TexturePtr& pack);
/// Null for a null sprite.
TexturePtr ToTexture(const Data::SpriteResource& sprRes, const SpritePtr& spr);

// The whole atlas.
Textures ToPackAll(const Data& data);
std::optional<Sprites> ToSpriteListAll(const Data* data, const Textures* packs = nullptr);
std::optional<Textures> ToTextureListAll(const Data* data, const Textures* packs = nullptr,
                                         const Sprites* spriteList = nullptr);

// The sprites that one pack lists; none when its picture cannot be decoded.
std::optional<Sprites> ToSpriteList(const Data::ImagePack* imgPack, const Data* data, TexturePtr pack = nullptr);
std::optional<Textures> ToTextureList(const Data::ImagePack* imgPack, const Data* data, TexturePtr pack = nullptr,
                                      const Sprites* spriteList = nullptr);

}  // namespace SpriteAtlas::Quelt3D::Converter
