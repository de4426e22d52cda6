/*
 * Turns presses and drags along a track into a value from 0 to 1 and anchors the handle to show
 * it.
 */
#include "platform/engine/controls/scrollbar.h"

#include <algorithm>

#include "platform/engine/controls/track.h"

namespace Engine {

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) changed(value_);
}

void Scrollbar::SetValueSilently(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetHandleSize(float fraction) {
    handleSize_ = std::clamp(fraction, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::WhenPressed(const PointerEvent& event) {
    Control::WhenPressed(event);
    if (!handle) return;

    const bool grabsHandle = Track::Covers(*handle, event.position);
    // Grabbing the handle keeps the finger's place on it, so nothing jumps; a press elsewhere
    // takes the handle by its middle and moves it there.
    grabOffset_ = grabsHandle ? FractionAt(event.position) - HandleStart() : handleSize_ / 2;
    if (!grabsHandle) WhenDragged(event);
}

void Scrollbar::WhenDragged(const PointerEvent& event) {
    // Undoes HandleStart: size 0.2, finger 0.5 and offset 0.1 give 0.4 / 0.8 = 0.5. A handle of
    // size 1 would divide by zero.
    if (AcceptsInput() && handle && handleSize_ < 1) {
        SetValue((FractionAt(event.position) - grabOffset_) / (1 - handleSize_));
    }
}

void Scrollbar::WhenEnabled() {
    Control::WhenEnabled();
    PlaceHandle();
}

float Scrollbar::FractionAt(Vec2 screenPoint) {
    return Track::FractionAt(handle->GetNode().Parent()->GetRectTransform(), axis, screenPoint);
}

void Scrollbar::PlaceHandle() {
    if (handle) Track::Span(*handle, axis, HandleStart(), HandleStart() + handleSize_);
}

}  // namespace Engine
