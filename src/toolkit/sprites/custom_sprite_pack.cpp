/*
 * Keeps a list of named regions over one texture and derives a sprite from each. Changes to the
 * regions only mark the pack dirty; the next read of the sprites rebuilds them all, in region
 * order, so one index serves both lists. Replacing pixels writes into the existing texture and
 * needs no rebuild. Repack instead swaps in a new texture with new regions, and the SetTexture
 * family points a graphic at the texture and a sprite's inset uv rectangle.
 */
#include "toolkit/sprites/custom_sprite_pack.h"

#include <algorithm>

#include "platform/engine/graphics/raw_image.h"
#include "toolkit/graphics/polygon.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

namespace {

PixelRect WholePixels(Rect rect) {
    return {ToInt(rect.x), ToInt(rect.y), ToInt(rect.width), ToInt(rect.height)};
}

}  // namespace

// Does not mark the pack dirty. A new pack starts dirty, so its sprites are built from this
// texture at the first read.
CustomSpritePack& CustomSpritePack::WithTexture(int width, int height) {
    texture = Texture::MakeSheet(width, height);
    texture->SetName(textureName);
    return *this;
}

// With a picture path, the pack must already have its texture, because the pixels are written at
// once.
CustomSpritePack& CustomSpritePack::WithRegion(std::string name, Rect pixelRect, std::string_view picturePath,
                                               Rect offsetRect) {
    if (!Add(std::move(name), pixelRect, offsetRect)) throw ArgumentError("Two regions of a pack have the same name");
    if (picturePath.empty()) return *this;

    // The picture may itself be part of a larger texture, so its own area gives both the size to
    // check and the pixel to start reading from.
    const Shared<Sprite> picture = SpriteCache::Load(picturePath)->GetSprite();
    const PixelRect region = WholePixels(pixelRect), source = WholePixels(picture->Area());
    if (source.width < region.width || source.height < region.height) {
        throw RangeError("The picture is smaller than its region");
    }
    // A larger picture is cropped from its lower left corner: of 600 x 600, a 512 x 512 region
    // gets the lower left 512 x 512.
    texture->MovePixels(region, picture->GetTexture()->ReadPixels({source.x, source.y, region.width, region.height}));
    return *this;
}

Rect CustomSpritePack::ToUVRect(Rect pixelRect) const {
    if (!texture) return {};
    // In a 1024 x 512 texture, the rectangle {0, 0, 512, 512} becomes the corners (0, 0) and (0.5,
    // 1).
    return Rect::FromCorners(pixelRect.Min() / texture->Size(), pixelRect.Max() / texture->Size());
}

CustomSpritePack::SpriteInfo* CustomSpritePack::GetSpriteInfo(int index) {
    // The -1 that FindIndex gives for an unknown name ends up here as null, which is how Get and
    // Remove cope with one.
    return index >= 0 && index < Count() ? &spriteInfos[index] : nullptr;
}

int CustomSpritePack::FindIndex(std::string_view name) const {
    const auto found = std::ranges::find(spriteInfos, name, &SpriteInfo::name);
    return found == spriteInfos.end() ? -1 : static_cast<int>(found - spriteInfos.begin());
}

bool CustomSpritePack::Insert(int index, std::string name, Rect pixelRect, Rect offsetRect) {
    if (Contains(name)) return false;

    // Clamped to the ends: in a pack of three, -2 inserts at the front and 9 appends. Inserting in
    // the middle shifts the indices of later regions.
    spriteInfos.insert(spriteInfos.begin() + Clamp(index, 0, Count()), {std::move(name), pixelRect, offsetRect});
    MarkDirty();
    return true;
}

bool CustomSpritePack::Add(std::string name, Rect pixelRect, Rect offsetRect) {
    return Insert(Count(), std::move(name), pixelRect, offsetRect);
}

bool CustomSpritePack::RemoveAt(int index) {
    if (!GetSpriteInfo(index)) return false;

    spriteInfos.erase(spriteInfos.begin() + index);
    MarkDirty();
    return true;
}

void CustomSpritePack::Clear() {
    spriteInfos.clear();
    builtSprites_.clear();
    // Both lists are empty and so agree; there is nothing to rebuild. The texture stays.
    isDirty_ = false;
}

Shared<SpriteCache> CustomSpritePack::Item(int index) {
    if (!GetSpriteInfo(index)) return {};

    const Entries& built = BuiltSprites();
    // The region can exist while its sprite does not: without a texture the built list is empty.
    return index < std::ssize(built) ? built[index] : nullptr;
}

const CustomSpritePack::Entries& CustomSpritePack::BuiltSprites() {
    if (isDirty_) RebuildSprites();
    return builtSprites_;
}

void CustomSpritePack::RebuildSprites() {
    // The pack counts as clean even when there is no texture to build from, so a texture set after
    // that needs MarkDirty before sprites appear.
    isDirty_ = false;
    builtSprites_.clear();
    if (!texture) return;

    for (const SpriteInfo& info : spriteInfos) {
        auto sprite = MakeShared<Sprite>(texture, info.pixelRect);
        sprite->SetName(info.name);
        builtSprites_.push_back(MakeShared<SpriteCache>(std::move(sprite), info.offsetRect));
    }
}

bool CustomSpritePack::Replace(std::span<const ReplaceData> datas) {
    // All are read and checked before any is written, since either may throw.
    std::vector<PixelPatches::Patch> patches;
    for (const ReplaceData& data : datas) {
        const SpriteInfo* region = GetSpriteInfo(data.index);
        // Entries without a region are skipped before their source is looked at, so its texture
        // may be null.
        if (!region) continue;

        const PixelRect block = WholePixels(region->pixelRect);
        if (!texture->Encloses(block)) throw RangeError("The region " + region->name + " reaches outside the pack");
        patches.push_back({block, data.texture->ReadPixels({data.x, data.y, block.width, block.height})});
    }

    // Written in the order given, so when two entries name the same region the later one stays.
    for (auto& [block, pixels] : patches) texture->MovePixels(block, std::move(pixels));
    return !patches.empty();
}

void CustomSpritePack::ReplaceAll(const Shared<Texture>& src, int x, int y) {
    // The regions and built sprites keep their places, since the same texture object is written
    // to.
    texture->MovePixels({0, 0, Width(), Height()}, src->ReadPixels({x, y, Width(), Height()}));
}

bool CustomSpritePack::Repack(BinPacker::Textures subTextures, BinPacker::FreeRectChoiceHeuristic packingOption,
                              int width, int height, int maxSize, int padd, TextureFormat format, bool linear,
                              std::span<const Rect> subTextureOffsets) {
    // A separate texture that the packing resizes. The pack's own is replaced only after success,
    // so a failure changes nothing.
    const auto packed = MakeShared<Texture>(1, 1, format, linear);
    const auto uvRects = BinPacker::PackTextures(*packed, subTextures, packingOption, width, height, padd, maxSize);
    if (!uvRects) return false;

    texture = packed;
    texture->SetName(textureName);
    // The old regions must go before the new ones are added, or their names would block pictures
    // of the same name.
    Clear();
    for (size_t i = 0; i < subTextures.size(); ++i) {
        if (!subTextures[i]) continue;

        // Rounded, or a size that is no power of two could leave an edge just short of its pixel.
        const Vec2 corner = glm::round((*uvRects)[i].Min() * texture->Size());
        // The region takes the picture's own size, without padding. Offsets are matched by picture
        // index, null pictures included, and a list that is too short gives zero insets.
        Add(subTextures[i]->Name(), Rect::FromCorners(corner, corner + subTextures[i]->Size()),
            i < subTextureOffsets.size() ? subTextureOffsets[i] : Rect{});
    }
    // Built at once, as the additions left the pack dirty.
    RebuildSprites();
    return true;
}

void CustomSpritePack::SetTexture(const Ref<RawImage>& rawImage, const Shared<SpriteCache>& sprite) const {
    SetTextureWithOffset(rawImage, sprite, {});
}

void CustomSpritePack::SetTexture(const Ref<Polygon>& polygon, const Shared<SpriteCache>& sprite) const {
    SetTextureWithOffset(polygon, sprite, {});
}

void CustomSpritePack::SetTextureWithOffset(const Ref<RawImage>& rawImage, const Shared<SpriteCache>& sprite,
                                            Rect offset) const {
    if (!rawImage || !sprite) return;
    // The texture is the pack's present one, while the uv rectangle comes from the sprite, so the
    // sprite should be one built from that texture.
    rawImage->SetTexture(texture);
    rawImage->SetUvArea(InsetUVRect(*sprite, offset));
}

void CustomSpritePack::SetTextureWithOffset(const Ref<Polygon>& polygon, const Shared<SpriteCache>& sprite,
                                            Rect offset) const {
    if (!polygon || !sprite) return;

    const Rect uv = InsetUVRect(*sprite, offset);
    polygon->SetTexture(texture);
    // A polygon takes its uv area as offset and scale: the corners (0.5, 0) and (1, 1) become
    // offset (0.5, 0) and scale (0.5, 1).
    polygon->SetUVOffset(uv.Min());
    polygon->SetUVScale(uv.Size());
    polygon->MarkMeshDirty();
}

void CustomSpritePack::SetTextureOnly(const Ref<RawImage>& rawImage, const Shared<SpriteCache>& sprite) const {
    if (rawImage && sprite) rawImage->SetTexture(texture);
}

Rect CustomSpritePack::InsetUVRect(const SpriteCache& sprite, Rect offset) const {
    const Rect uv = sprite.UVRect(), inset = ToUVRect(offset);
    // The offset's upper right corner is itself an inset, not a size. With {2, 2, 2, 2} the left
    // and bottom edges move in by 2 pixels, the right and top ones by 2 + 2 = 4.
    return Rect::FromCorners(uv.Min() + inset.Min(), uv.Max() - inset.Max());
}

}  // namespace Ext::Quelt3D::UI
