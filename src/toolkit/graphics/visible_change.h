#pragma once

#include "platform/runtime/math.h"

namespace Ext::Quelt3D::UI {

/// The squared distance below which a setter takes a vector or colour as unchanged.
inline constexpr float LEAST_SQUARED_CHANGE = 1e-10f;

inline bool VisiblyDiffers(Engine::Vec2 a, Engine::Vec2 b) {
    return glm::dot(a - b, a - b) >= LEAST_SQUARED_CHANGE;
}

inline bool VisiblyDiffers(Engine::Color a, Engine::Color b) {
    const Engine::Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a >= LEAST_SQUARED_CHANGE;
}

/// Stores a value that visibly differs, and tells whether it did.
template <class T>
bool StoreVisibleChange(T& field, T value) {
    if (!VisiblyDiffers(field, value)) return false;
    field = value;
    return true;
}

}  // namespace Ext::Quelt3D::UI
