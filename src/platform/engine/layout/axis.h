#pragma once

namespace Engine {

enum class Axis { Horizontal, Vertical };

/// The axis as an index into a vector.
constexpr int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

}  // namespace Engine
