#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/sprites/bin_packer.h"
#include "toolkit/sprites/sprite_cache.h"

namespace Engine {
class RawImage;
}

namespace Ext::Quelt3D::UI {

class Polygon;

/// One texture with named regions, whose pixels can be replaced while they are on screen. Pixel rectangles start at the
/// texture's lower left corner.
///
///     root.Add<CustomSpritePack>().WithTexture(1024, 512).WithRegion("track", {0, 0, 512, 512},
///     "Pictures/play/track");
class CustomSpritePack : public SequentialUIComponent {
public:
    using BinPacker = UI::BinPacker;
    using Entries = std::vector<Engine::Shared<SpriteCache>>;

    struct SpriteInfo {
        std::string name;
        Engine::Rect pixelRect;
        Engine::Rect offsetRect;  ///< The insets of its uv rectangle, as a SpriteCache's pixel offset.
    };

    struct ReplaceData {
        int index = -1;  ///< The region.
        Engine::Shared<Engine::Texture> texture;
        int x = 0, y = 0;  ///< The source pixel that lands on the region's lower left one.
    };

    // Set by the scene.
    Engine::Shared<Engine::Texture> texture;
    std::string textureName = "Pack";  ///< Given to a texture that the pack makes.
    std::vector<SpriteInfo> spriteInfos;

    /// For scenes: a transparent texture of its own.
    CustomSpritePack& WithTexture(int width, int height);
    /// For scenes: one more region, filled from a built-in picture, at least as large, when one is named.
    CustomSpritePack& WithRegion(std::string name, Engine::Rect pixelRect, std::string_view picturePath = {},
                                 Engine::Rect offsetRect = {});

    const Engine::Shared<Engine::Texture>& GetTexture() const { return texture; }
    /// Sprites that are already built keep the old texture until the pack is next dirty.
    void SetTexture(Engine::Shared<Engine::Texture> value) { texture = std::move(value); }
    const std::string& TextureName() const { return textureName; }
    int Width() const { return texture->Width(); }
    int Height() const { return texture->Height(); }
    /// Zero without a texture.
    Engine::Rect ToUVRect(Engine::Rect pixelRect) const;

    // Regions.

    int Count() const { return static_cast<int>(spriteInfos.size()); }
    /// 0 for an empty pack.
    int Last() const { return std::max(Count() - 1, 0); }
    /// Null outside the list; valid until the regions change.
    SpriteInfo* GetSpriteInfo(int index);
    /// -1 for an unknown name.
    int FindIndex(std::string_view name) const;
    bool Contains(std::string_view name) const { return FindIndex(name) != -1; }

    /// False, and no change, when the name is taken. The index is clamped.
    bool Insert(int index, std::string name, Engine::Rect pixelRect, Engine::Rect offsetRect = {});
    bool Add(std::string name, Engine::Rect pixelRect, Engine::Rect offsetRect = {});
    bool RemoveAt(int index);
    bool Remove(std::string_view name) { return RemoveAt(FindIndex(name)); }
    void Clear();

    // Sprites, one for each region, built on demand. A pack without a texture has none.

    Engine::Shared<SpriteCache> Item(int index);
    Engine::Shared<SpriteCache> operator[](int index) { return Item(index); }
    Engine::Shared<SpriteCache> Get(std::string_view name) { return Item(FindIndex(name)); }
    const Entries& BuiltSprites();
    const Entries& Sprites() { return BuiltSprites(); }
    Entries::const_iterator begin() { return BuiltSprites().begin(); }
    Entries::const_iterator end() { return BuiltSprites().end(); }

    bool IsDirty() const { return isDirty_; }
    /// Only a rebuild makes it clean again.
    void MarkDirty() { isDirty_ = true; }
    void RebuildSprites();

    // Pixels. A larger source is cropped; one that is too small, or a region that reaches outside the pack, throws and
    // leaves the texture as it was.

    /// Overwrites whole regions, skipping the entries that name none. False when nothing was copied.
    bool Replace(std::span<const ReplaceData> datas);
    void ReplaceAll(const Engine::Shared<Engine::Texture>& src, int x, int y);

    /// Packs the pictures into a new texture of that format, with one region named after each. False, and no change,
    /// when they do not fit within `maxSize`.
    bool Repack(BinPacker::Textures subTextures, BinPacker::FreeRectChoiceHeuristic packingOption, int width,
                int height, int maxSize, int padd, Engine::TextureFormat format = Engine::TextureFormat::RGBA32,
                bool linear = false, std::span<const Engine::Rect> subTextureOffsets = {});

    // Showing a sprite; nothing when it or the graphic is missing. An `offset`, in pixels, moves the left and bottom
    // edges in by its lower left corner, and the right and top edges by its upper right one.

    void SetTexture(const Engine::Ref<Engine::RawImage>& rawImage, const Engine::Shared<SpriteCache>& sprite) const;
    void SetTexture(const Engine::Ref<Polygon>& polygon, const Engine::Shared<SpriteCache>& sprite) const;
    void SetTextureWithOffset(const Engine::Ref<Engine::RawImage>& rawImage, const Engine::Shared<SpriteCache>& sprite,
                              Engine::Rect offset) const;
    void SetTextureWithOffset(const Engine::Ref<Polygon>& polygon, const Engine::Shared<SpriteCache>& sprite,
                              Engine::Rect offset) const;
    /// The image keeps its uv rectangle.
    void SetTextureOnly(const Engine::Ref<Engine::RawImage>& rawImage, const Engine::Shared<SpriteCache>& sprite) const;

private:
    Engine::Rect InsetUVRect(const SpriteCache& sprite, Engine::Rect offset) const;

    bool isDirty_ = true;
    Entries builtSprites_;
};

}  // namespace Ext::Quelt3D::UI
