#pragma once

#include <cstdint>
#include <cstdlib>

namespace Ext::Algorithm::Oscillate {

/// Walks from `min` to `max` and back as `input` counts up from 0; `min` when the two are equal.
inline int CalcI(int input, int min, int max) {
    const int64_t range = int64_t{max} - min;
    if (range == 0) return min;
    return static_cast<int>(min + std::abs((input + range) % (2 * range) - range));
}

}  // namespace Ext::Algorithm::Oscillate
