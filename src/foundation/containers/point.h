#pragma once

#include <cstddef>
#include <string>

namespace Ext {

struct Point2f;

/// A point or a size in whole pixels. Arithmetic wraps on overflow.
struct Point2 {
    int x = 0;
    int y = 0;

    static const Point2 Zero;
    static const Point2 One;

    constexpr Point2() = default;
    constexpr Point2(int x, int y) : x(x), y(y) {}

    Point2 operator+(Point2 other) const;
    Point2 operator-(Point2 other) const;
    bool operator==(const Point2&) const = default;

    bool Equals(Point2 other) const { return *this == other; }

    /// Truncates `other` first, so (1, 2) equals (1.7, 2.2).
    bool Equals(Point2f other) const;

    std::size_t GetHashCode() const;

    /// "{x:-5, y:7}"
    std::string ToString() const;
};

struct Point2f {
    float x = 0;
    float y = 0;

    static const Point2f Zero;
    static const Point2f One;

    constexpr Point2f() = default;
    constexpr Point2f(float x, float y) : x(x), y(y) {}
    constexpr Point2f(Point2 point) : x(static_cast<float>(point.x)), y(static_cast<float>(point.y)) {}

    /// Truncates toward zero. NaN gives 0, and a component out of range the nearest integer there is.
    static Point2 ToPoint2(Point2f ptf);

    Point2f operator+(Point2f other) const { return {x + other.x, y + other.y}; }
    Point2f operator-(Point2f other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point2f&) const = default;

    bool Equals(Point2f other) const { return *this == other; }

    std::size_t GetHashCode() const;
    std::string ToString() const;
};

inline constexpr Point2 Point2::Zero{0, 0};
inline constexpr Point2 Point2::One{1, 1};
inline constexpr Point2f Point2f::Zero{0, 0};
inline constexpr Point2f Point2f::One{1, 1};

}  // namespace Ext
