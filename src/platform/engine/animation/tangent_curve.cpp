/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic that
 * meets each key at its tangent.
 */
#include "platform/engine/animation/tangent_curve.h"

#include "platform/runtime/math.h"

namespace Engine {
namespace {

// The two times must differ. Swapping the keys gives the same slope, as both differences change
// sign.
float Slope(const TangentCurve::Key& from, const TangentCurve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

float TangentCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.value;

    // The cubic Hermite segment between the two keys.
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    // The factor t * (1 - t) below removes this term at both keys, so tangents shape the way
    // between without moving the values.
    const float bend = (1 - t) * previous.outTangent - t * next->inTangent;
    return LerpUnclamped(previous.value, next->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

void TangentCurve::SmoothTangents(int index, float weight) {
    Key& key = keys.at(index);
    if (keys.size() < 2) return;

    // A key at either end has one neighbour, whose slope stands for both.
    const bool first = &key == &keys.front(), last = &key == &keys.back();
    const float before = Slope(key, keys[first ? index + 1 : index - 1]);
    const float after = Slope(key, keys[last ? index - 1 : index + 1]);
    // With slopes of 2 before and 4 after, weight 0 gives 3 and weight 1 gives 2.
    key.inTangent = key.outTangent = Lerp(after, before, (1 + weight) / 2);
}

}  // namespace Engine
