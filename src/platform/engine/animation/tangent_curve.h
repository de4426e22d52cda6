#pragma once

#include <vector>

namespace Engine {

/// A curve through keys, shaped by the slopes at which it enters and leaves each.
struct TangentCurve {
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;
        int tangentMode = 0;  ///< How the tangents are meant to be edited; evaluating ignores it.
    };

    std::vector<Key> keys;  ///< In order of time, no two alike.

    /// The first and last values hold outside the keys; 0 without any.
    float Evaluate(float time) const;

    /// Gives both tangents of a key the mean of the slopes to its neighbours. A `weight` towards 1 favours the slope
    /// from the key before, towards -1 that to the key after.
    void SmoothTangents(int index, float weight);
};

}  // namespace Engine
