#pragma once

#include <cstdint>
#include <string>

/// The atlas file's own geometry. Rectangles are edges, not origin and size.
namespace SpriteAtlas {

struct Vector {
    float X = 0, Y = 0;

    static constexpr Vector Identity() { return {}; }
    bool IsIdentity() const { return *this == Identity(); }
    Vector InvertY() const { return {X, -Y}; }
    std::string ToString() const;

    Vector operator+(Vector other) const { return {X + other.X, Y + other.Y}; }
    Vector operator-(Vector other) const { return {X - other.X, Y - other.Y}; }
    Vector operator*(Vector other) const { return {X * other.X, Y * other.Y}; }
    Vector operator*(float factor) const { return {X * factor, Y * factor}; }
    /// A component whose divisor is 0 gives 0.
    Vector operator/(Vector divisor) const;
    /// Dividing by 0 changes nothing.
    Vector operator/(float divisor) const { return divisor == 0 ? *this : Vector{X / divisor, Y / divisor}; }
    bool operator==(const Vector&) const = default;
};

struct Point {
    int32_t X = 0, Y = 0;

    static constexpr Point Identity() { return {}; }
    bool IsIdentity() const { return *this == Identity(); }
    Point InvertY() const;
    std::string ToString() const;

    Point operator+(Point other) const;
    Point operator-(Point other) const;
    bool operator==(const Point&) const = default;
};

struct Rect {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr Rect Identity() { return {}; }
    bool IsIdentity() const { return *this == Identity(); }

    // The position is the centre; setting it keeps the size, and setting the size keeps it.
    float X() const { return (Left + Right) * 0.5f; }
    float Y() const { return (Top + Bottom) * 0.5f; }
    Vector Pos() const { return {X(), Y()}; }
    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    Vector Size() const { return {Width(), Height()}; }
    void SetX(float x);
    void SetY(float y);
    void SetPos(Vector pos);
    void SetWidth(float width);
    void SetHeight(float height);
    void SetSize(Vector size);

    Rect InvertY() const { return {Left, -Bottom, Right, -Top}; }
    /// The right and bottom edges are outside.
    bool Contains(float x, float y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
    bool Contains(Vector pos) const { return Contains(pos.X, pos.Y); }
    std::string ToString() const;

    // Edge by edge; an edge whose divisor is 0 gives 0.
    Rect operator+(const Rect& o) const { return {Left + o.Left, Top + o.Top, Right + o.Right, Bottom + o.Bottom}; }
    Rect operator-(const Rect& o) const { return {Left - o.Left, Top - o.Top, Right - o.Right, Bottom - o.Bottom}; }
    Rect operator*(const Rect& o) const { return {Left * o.Left, Top * o.Top, Right * o.Right, Bottom * o.Bottom}; }
    Rect operator/(const Rect& divisor) const;

    // A vector moves the rectangle, or scales it about its centre; an axis whose divisor is 0 stays.
    Rect operator+(Vector offset) const;
    Rect operator-(Vector offset) const;
    Rect operator*(Vector factor) const;
    Rect operator/(Vector divisor) const;

    // The order of the operands makes no difference.
    friend Rect operator+(Vector vector, const Rect& rect) { return rect + vector; }
    friend Rect operator-(Vector vector, const Rect& rect) { return rect - vector; }
    friend Rect operator*(Vector vector, const Rect& rect) { return rect * vector; }
    friend Rect operator/(Vector vector, const Rect& rect) { return rect / vector; }

    bool operator==(const Rect&) const = default;
};

/// Its edges come from files, so its arithmetic wraps.
struct RectI {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

    static constexpr RectI Identity() { return {}; }
    bool IsIdentity() const { return *this == Identity(); }

    Point TopLeft() const { return {Left, Top}; }
    Point BottomRight() const { return {Right, Bottom}; }
    static RectI Between(Point topLeft, Point bottomRight) {
        return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
    }

    int32_t Width() const { return Size().X; }
    int32_t Height() const { return Size().Y; }
    Point Size() const { return BottomRight() - TopLeft(); }
    bool Contains(int32_t x, int32_t y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
    bool Contains(Point pos) const { return Contains(pos.X, pos.Y); }
    Rect ToRectF() const;
    std::string ToString() const;

    RectI operator+(const RectI& o) const { return Between(TopLeft() + o.TopLeft(), BottomRight() + o.BottomRight()); }
    RectI operator-(const RectI& o) const { return Between(TopLeft() - o.TopLeft(), BottomRight() - o.BottomRight()); }
    bool operator==(const RectI&) const = default;
};

/// Margins around a rectangle or a point.
struct AddBound {
    float AddL = 0, AddT = 0, AddR = 0, AddB = 0;

    static AddBound FromRect(const Rect& rect) { return {rect.Left, rect.Top, rect.Right, rect.Bottom}; }
    Rect ToRect() const { return {AddL, AddT, AddR, AddB}; }

    /// The margins that grow `from` into `to`.
    static AddBound Extract(const Rect& from, const Rect& to);

    Rect operator+(const Rect& r) const { return {r.Left - AddL, r.Top - AddT, r.Right + AddR, r.Bottom + AddB}; }
    Rect operator+(Vector point) const { return *this + Rect{point.X, point.Y, point.X, point.Y}; }
    friend Rect operator+(const Rect& rect, const AddBound& bound) { return bound + rect; }
    friend Rect operator+(Vector point, const AddBound& bound) { return bound + point; }
};

struct Effect {
    float Start = 0, End = 0, Time = 0;

    std::string ToString() const;
};

/// Where one of the atlas's sprites is shown.
struct Sprite {
    Rect ScreenRect;
    int32_t ResourceIndex = 0;

    std::string ToString() const;
};

}  // namespace SpriteAtlas
