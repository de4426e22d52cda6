#pragma once

#include <algorithm>
#include <vector>

#include "platform/runtime/math.h"

namespace Engine {

enum class Easing {
    Linear,
    In,     ///< Starts slowly.
    Out,    ///< Arrives slowly.
    InOut,  ///< Both.
    Back,   ///< Overshoots a little and settles.
    Step,   ///< Holds the earlier value until the key is reached.
};

/// Maps 0..1 onto the way from one key (0) to the next (1).
float Eased(Easing easing, float fraction);

template <class T>
struct Key {
    float time = 0;  ///< Seconds.
    T value{};
    Easing easing = Easing::Out;  ///< How the value travels from the key before to this one.
};

/// In order of time, and never empty.
template <class T>
using Keys = std::vector<Key<T>>;

/// The first and last values hold outside the keys.
template <class T>
T ValueAt(const Keys<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return next->value;

    const Key<T>& previous = next[-1];
    if (next == keys.end()) return previous.value;
    return LerpUnclamped(previous.value, next->value,
                         Eased(next->easing, InverseLerp(previous.time, next->time, time)));
}

}  // namespace Engine
