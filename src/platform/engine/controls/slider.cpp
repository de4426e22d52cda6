/*
 * Maps a finger's place along a track to a value between two limits and anchors the handle and
 * fill to match. Drags, presses and writes from code all end in SetValueSilently, which keeps the
 * limits.
 */
#include "platform/engine/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/controls/track.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) changed(value_);
}

void Slider::SetValueSilently(float value) {
    // A NaN would come out of the clamp below as minValue.
    if (std::isnan(value)) return;

    // Rounding comes before the limits, so a fractional limit can still be the result: 2.8 with a
    // maxValue of 2.5 gives 3, then 2.5.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::nearbyint(value) : value, maxValue));
    PlaceParts();
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::WhenPressed(const PointerEvent& event) {
    Control::WhenPressed(event);

    const bool grabsHandle = handle && Track::Covers(*handle, event.position);
    grabOffset_ = grabsHandle ? NormalizedValue() - FractionAt(event.position) : 0;
    if (!grabsHandle) WhenDragged(event);
}

void Slider::WhenDragged(const PointerEvent& event) {
    if (AcceptsInput()) SetNormalizedValue(FractionAt(event.position) + grabOffset_);
}

void Slider::WhenEnabled() {
    Control::WhenEnabled();
    // Applies the limits set by the scene without raising `changed`.
    SetValueSilently(value_);
}

float Slider::FractionAt(Vec2 screenPoint) {
    const Ref<RectTransform> part = handle ? handle : fill;
    return Track::FractionAt(part ? part->GetNode().Parent()->GetRectTransform() : GetRectTransform(), axis,
                             screenPoint);
}

void Slider::PlaceParts() {
    const float fraction = NormalizedValue();
    if (fill) Track::Span(*fill, axis, 0, fraction);
    if (handle) Track::Span(*handle, axis, fraction, fraction);
}

}  // namespace Engine
