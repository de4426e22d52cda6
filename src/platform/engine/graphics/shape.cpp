/*
 * Turns a rounded rectangle's settings into a mesh of coloured triangles, whose soft edge is made
 * of fading vertices rather than a picture. The setters store values and mark the mesh dirty.
 * BuildMesh then lays rings from the outside in: the fading edge, the outline, the start of the
 * fill, and last the strips that cover the middle. Each ring after the first is joined to the one
 * added before it, so the order of the calls matters.
 */
#include "platform/engine/graphics/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/graphics/geometry.h"
#include "platform/engine/graphics/pixel_grid.h"

namespace Engine {
namespace {

constexpr int MAX_CORNER_STEPS = 24;
constexpr int MAX_EDGE_BANDS = 6;
constexpr float PIXELS_PER_BAND = 2.5f;

/// Builds a rounded rectangle from the outside in, as rings that are each joined to the one before.
class Rings {
public:
    Rings(Mesh& mesh, Rect area, float radius, float outset) : mesh_(mesh), area_(area), radius_(radius) {
        // Enough steps that no chord strays more than about a tenth of a pixel from its arc.
        const float pixels = (radius + outset) * PixelGrid::Density();
        // A chord's stray shrinks with the square of the steps, hence the root: 16 pixels give
        // 6.4, so 7 steps, and the cap binds above 225 pixels. At least one step keeps the
        // division below from being by zero.
        steps_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(pixels) * 1.6f)), 1, MAX_CORNER_STEPS);
        for (int step = 0; step <= steps_; ++step) {
            const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / static_cast<float>(steps_);
            arc_[step] = {std::cos(angle), std::sin(angle)};
        }
    }

    /// A ring at `inset` from the edge, coloured by a function of the position.
    void Add(float inset, const auto& colorAt) {
        const Vec2 centre = area_.Centre();
        const Vec2 half = glm::max(area_.Size() / 2.0f - inset, 0.0f);
        // An inset beyond the radius leaves a square corner whose points coincide. Their number
        // stays the same, so rings still join point by point.
        const float radius = std::max(radius_ - inset, 0.0f);

        const int previous = std::exchange(first_, static_cast<int>(mesh_.Vertices().size()));
        for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
            for (int step = 0; step <= steps_; ++step) {
                // Mirrored corners walk the arc backwards, which keeps the points running
                // counterclockwise around the whole ring.
                const Vec2 direction = arc_[side.x == side.y ? step : steps_ - step];
                const Vec2 point = centre + side * (half - radius + direction * radius);
                mesh_.AddVertex(point, colorAt(point));
            }
        }

        // The first ring has no previous one, so it adds points but no triangles.
        for (int i = 0; previous >= 0 && i < Count(); ++i) {
            const int next = (i + 1) % Count();
            mesh_.AddTriangle(previous + i, previous + next, first_ + next);
            mesh_.AddTriangle(first_ + next, first_ + i, previous + i);
        }
    }

    /// Covers the last ring's inside with level strips, which a rasteriser fills faster than a fan's long slivers.
    void FillInside() {
        const int half = Count() / 2;
        // Rows count down from the top: with 7 steps, row 0 joins points 7 and 8, row 7 joins 0
        // and 15, and row 8 wraps round to 31 and 16.
        const auto right = [&](int row) { return first_ + (steps_ - row + Count()) % Count(); };
        const auto left = [&](int row) { return first_ + steps_ + 1 + row; };
        for (int row = 0; row + 1 < half; ++row) {
            mesh_.AddTriangle(left(row), right(row), right(row + 1));
            mesh_.AddTriangle(right(row + 1), left(row + 1), left(row));
        }
    }

private:
    int Count() const { return 4 * (steps_ + 1); }

    Mesh& mesh_;
    Rect area_;
    float radius_;
    int steps_ = 1;
    std::array<Vec2, MAX_CORNER_STEPS + 1> arc_;
    int first_ = -1;
};

/// `top` at that coverage over `bottom`, all with straight alpha.
Color Over(Color top, float coverage, Color bottom) {
    const float topAlpha = top.a * coverage, bottomAlpha = bottom.a * (1 - topAlpha);
    const float alpha = topAlpha + bottomAlpha;
    // Where both are transparent, the share of the top colour would be a division by zero.
    return alpha > 0 ? Lerp(bottom, top, topAlpha / alpha).WithAlpha(alpha) : Color::Clear();
}

}  // namespace

Shape& Shape::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) MarkMeshDirty();
    return *this;
}

Shape& Shape::SetFill(Color fill) {
    return SetGradient(fill, fill);
}

Shape& Shape::SetGradient(Color from, Color to, Direction direction) {
    fill_ = from;
    fillEnd_ = to;
    direction_ = direction;
    MarkMeshDirty();
    return *this;
}

Shape& Shape::SetOutline(Color color, float width) {
    outline_ = color;
    outlineWidth_ = width;
    MarkMeshDirty();
    return *this;
}

Shape& Shape::SetSoftness(float softness) {
    if (std::exchange(softness_, softness) != softness) MarkMeshDirty();
    return *this;
}

void Shape::BuildMesh(Mesh& mesh) {
    const Rect area = Area();
    if (!HasArea(area)) return;

    const float pixel = 1 / PixelGrid::Density();
    const float shorterSide = std::min(area.width, area.height);
    // At least a pixel wide, so a softness of 0 still gives a smooth edge, and the bands below
    // number 1 or more.
    const float edge = std::max(softness_, pixel);
    const Color color = GetColor();

    // A line thinner than a pixel is drawn a pixel wide and fainter.
    const float outlineCoverage = std::clamp(outlineWidth_ / pixel, 0.0f, 1.0f);
    const auto fill = [&](Vec2 point) { return FillAt(point, area) * color; };
    const auto rim = [&](Vec2 point) { return Over(outline_, outlineCoverage, FillAt(point, area)) * color; };

    Rings rings(mesh, area, std::clamp(radius_, 0.0f, shorterSide / 2), edge / 2);
    const int bands = std::min(CeilToInt(edge / pixel / PIXELS_PER_BAND), MAX_EDGE_BANDS);
    for (int band = 0; band <= bands; ++band) {
        const float depth = static_cast<float>(band) / static_cast<float>(bands);
        // A shape thinner than its edge is fainter by the same share: 0.25 units under an edge of
        // 0.5 keep half their alpha.
        const Color fade{1, 1, 1, glm::smoothstep(0.0f, 1.0f, depth) * std::min(shorterSide / edge, 1.0f)};
        rings.Add((depth - 0.5f) * edge, [&](Vec2 point) { return rim(point) * fade; });
    }

    if (outlineWidth_ > 0) {
        const float width = std::max(outlineWidth_, edge);
        // The change from outline to fill is centred on the width: a width of 2 and an edge of 0.5
        // put these two rings at 1.75 and 2.25. When the width equals the edge, the last band
        // already lies here.
        if (width > edge) rings.Add(width - edge / 2, rim);
        rings.Add(width + edge / 2, fill);
    }
    if (fill_.a > 0 || fillEnd_.a > 0) rings.FillInside();
}

Color Shape::FillAt(Vec2 point, Rect area) const {
    const float along =
        direction_ == Direction::Down ? 1 - (point.y - area.y) / area.height : (point.x - area.x) / area.width;
    return Lerp(fill_, fillEnd_, along);
}

}  // namespace Engine
