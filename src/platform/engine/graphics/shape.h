#pragma once

#include "platform/engine/graphics/graphic.h"

namespace Engine {

/// A smooth-edged rounded rectangle, pill or circle with a fill and an outline. It needs no picture and batches with
/// whatever is drawn around it. The graphic's colour multiplies both fill and outline.
class Shape : public Graphic {
public:
    enum class Direction { Down, Right };

    /// A radius that rounds the shorter sides fully: a pill, or a circle in a square.
    static constexpr float ROUND = 1e6f;

    float Radius() const { return radius_; }
    Shape& SetRadius(float radius);

    /// White at first, so that the graphic's colour alone can colour it.
    Color Fill() const { return fill_; }
    Shape& SetFill(Color fill);
    /// Fills from `from` at the top or left to `to` at the far side.
    Shape& SetGradient(Color from, Color to, Direction direction = Direction::Down);

    /// A line along the inside of the edge; a width of 0 draws none.
    Shape& SetOutline(Color color, float width);

    /// Spreads the edge over that many units, half of them outside the rectangle: a shadow or a glow.
    Shape& SetSoftness(float softness);

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Color FillAt(Vec2 point, Rect area) const;

    float radius_ = 0;
    Color fill_{1, 1, 1, 1}, fillEnd_{1, 1, 1, 1};
    Direction direction_ = Direction::Down;
    Color outline_{1, 1, 1, 1};
    float outlineWidth_ = 0;
    float softness_ = 0;
};

}  // namespace Engine
