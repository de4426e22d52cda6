#pragma once

#include "platform/engine/layout/axis.h"

namespace Engine {

/// Room kept free inside the four edges of a rectangle.
struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    /// At the edge where a row or column starts (left, top), and where it ends.
    float Leading(Axis axis) const { return static_cast<float>(axis == Axis::Horizontal ? left : top); }
    float Trailing(Axis axis) const { return static_cast<float>(axis == Axis::Horizontal ? right : bottom); }
    float Total(Axis axis) const { return Leading(axis) + Trailing(axis); }

    bool operator==(const Padding&) const = default;
};

}  // namespace Engine
