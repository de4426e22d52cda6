#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/graphics/texture.h"

namespace Engine {

class AtlasSlot;

/// A rectangle of a texture with a pivot and a border. It co-owns the texture. No margins are ever trimmed, so its
/// mesh is the whole rectangle.
class Sprite {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    /// `area` is in pixels, may be fractional, and must lie inside the texture. `pivot` is 0..1 across the area;
    /// `border` is left, bottom, right and top in pixels; `density` is pixels to a design unit.
    Sprite(Shared<Texture> texture, Rect area, Vec2 pivot = {0.5f, 0.5f}, Vec4 border = {}, float density = 1);
    /// The whole texture.
    explicit Sprite(const Shared<Texture>& texture, float density = 1);

    /// The built-in picture at a resource path such as "Pictures/icon/star"; null when there is none. Every call
    /// gives the same sprite for as long as someone holds it. Its name is the last part of the path.
    static Shared<Sprite> Load(std::string_view path);
    /// Frees the built-in pictures that nobody holds; Resources::ReleaseUnused calls it.
    static void ReleaseUnused();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const Shared<Texture>& GetTexture() const { return texture_; }
    /// Where the sprite lies in its texture, in pixels.
    Rect Area() const { return area_; }
    /// The same in uv coordinates.
    Rect UvArea() const;
    Vec2 Pivot() const { return pivot_; }
    Vec4 Border() const { return border_; }
    float Density() const { return density_; }
    /// The size in design units at which the picture is meant to be shown.
    Vec2 NativeSize() const;

    /// The rectangle around the pivot, at PIXELS_PER_UNIT.
    Rect Bounds() const;
    /// The mesh: the corners of Bounds(), their uv coordinates, and two triangles over them.
    std::array<Vec2, 4> Vertices() const;
    std::array<Vec2, 4> Uvs() const;
    static std::span<const std::uint16_t> Triangles();

private:
    std::string name_;
    Shared<Texture> texture_;
    Rect area_;
    Vec2 pivot_;
    Vec4 border_;
    float density_;
    std::shared_ptr<AtlasSlot> slot_;  ///< Keeps a built-in picture's place in its page.
};

}  // namespace Engine
