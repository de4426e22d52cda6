#pragma once

#include <array>

#include "platform/runtime/math.h"

// Small conversions that the mesh builders share.
namespace Engine {

/// The point at 0..1 across the rectangle.
inline Vec2 PointIn(Rect area, Vec2 fraction) {
    return {area.x + area.width * fraction.x, area.y + area.height * fraction.y};
}

/// The part that spans `fraction` (in 0..1) of the rectangle.
inline Rect PartOf(Rect area, Rect fraction) {
    return Rect::FromCorners(PointIn(area, fraction.Min()), PointIn(area, fraction.Max()));
}

/// Clockwise from the lower left.
inline std::array<Vec2, 4> CornersOf(Rect area) {
    const Vec2 low = area.Min(), high = area.Max();
    return {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)};
}

inline bool HasArea(Rect area) {
    return area.width > 0 && area.height > 0;
}

/// A local-to-world matrix as the flat view sees it.
struct Placement {
    Vec2 xAxis, yAxis, origin;

    explicit Placement(const Mat4& matrix) : xAxis(matrix[0]), yAxis(matrix[1]), origin(matrix[3]) {}

    Vec2 Apply(float x, float y) const {
        return {origin.x + xAxis.x * x + yAxis.x * y, origin.y + xAxis.y * x + yAxis.y * y};
    }

    /// The upright rectangle around the placed `area`.
    Rect Around(Rect area) const {
        const Vec2 centre = Apply(area.x + area.width / 2, area.y + area.height / 2);
        const Vec2 reach = glm::abs(xAxis * (area.width / 2)) + glm::abs(yAxis * (area.height / 2));
        return Rect::FromCorners(centre - reach, centre + reach);
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

/// The product of two channels, each 0..255 for 0..1.
inline std::uint8_t Modulate(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

inline Color32 Modulate(Color32 a, Color32 b) {
    return {Modulate(a.r, b.r), Modulate(a.g, b.g), Modulate(a.b, b.b), Modulate(a.a, b.a)};
}

inline Color32 Premultiplied(Color32 color) {
    return {Modulate(color.r, color.a), Modulate(color.g, color.a), Modulate(color.b, color.a), color.a};
}

}  // namespace Engine
