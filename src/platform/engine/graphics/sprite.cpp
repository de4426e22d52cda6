/*
 * Computes where a sprite lies in its texture and how large it is shown. One pixel rectangle feeds
 * three measures: UvArea divides it by the texture's size, NativeSize by the density, and Bounds
 * by PIXELS_PER_UNIT, shifted by the pivot. Vertices and Uvs take their corners through the same
 * helper, so their entries pair up.
 */
#include "platform/engine/graphics/sprite.h"

#include "platform/engine/graphics/geometry.h"
#include "platform/runtime/error.h"

namespace Engine {

Sprite::Sprite(Shared<Texture> texture, Rect area, Vec2 pivot, Vec4 border, float density)
    : texture_(std::move(texture)), area_(area), pivot_(pivot), border_(border), density_(density) {
    constexpr float SLACK = 0.01f;
    const Vec2 room = texture_->Size() + SLACK - area.Max();
    // A negated test, so that a NaN, which fails every comparison, throws too.
    if (!(area.x >= -SLACK && area.y >= -SLACK && area.width >= 0 && area.height >= 0 && room.x >= 0 && room.y >= 0)) {
        throw RangeError("The sprite's rectangle lies outside its texture");
    }
}

Sprite::Sprite(const Shared<Texture>& texture, float density)
    : Sprite(texture, Rect::FromCorners({}, texture->Size()), {0.5f, 0.5f}, {}, density) {}

Rect Sprite::UvArea() const {
    const Vec2 size = texture_->Size();
    return {area_.x / size.x, area_.y / size.y, area_.width / size.x, area_.height / size.y};
}

Vec2 Sprite::NativeSize() const {
    return area_.Size() / density_;
}

Rect Sprite::Bounds() const {
    // 200 x 100 pixels with a centred pivot span -1 to 1 and -0.5 to 0.5.
    const Vec2 size = area_.Size() / PIXELS_PER_UNIT;
    return Rect::FromCorners(-pivot_ * size, (1.0f - pivot_) * size);
}

std::array<Vec2, 4> Sprite::Vertices() const {
    return CornersOf(Bounds());
}

std::array<Vec2, 4> Sprite::Uvs() const {
    return CornersOf(UvArea());
}

std::span<const std::uint16_t> Sprite::Triangles() {
    static constexpr std::array<std::uint16_t, 6> Indices{0, 1, 2, 2, 3, 0};
    return Indices;
}

}  // namespace Engine
