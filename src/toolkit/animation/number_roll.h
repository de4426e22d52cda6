#pragma once

#include <cstdint>

#include "platform/runtime/math.h"

namespace Ext::Quelt3D::UI {

/// A number on its way from one value to another.
struct NumberRoll {
    uint32_t prev = 0;
    uint32_t next = 0;

    /// In 32-bit floats, so values above 2^24 advance in coarser steps.
    uint32_t At(float progress) const {
        return Engine::ToInt<uint32_t>(Engine::Lerp(static_cast<float>(prev), static_cast<float>(next), progress));
    }
};

}  // namespace Ext::Quelt3D::UI
