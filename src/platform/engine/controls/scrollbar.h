#pragma once

#include "platform/engine/controls/control.h"
#include "platform/engine/layout/axis.h"
#include "platform/runtime/delegate.h"

namespace Engine {

/// A handle that covers part of a track. Its value runs from 0 at the left or bottom to 1.
class Scrollbar : public Control, public DragListener {
public:
    // Set by the scene.
    Ref<RectTransform> handle;  ///< Its parent is the track.
    Axis axis = Axis::Vertical;

    Listeners<float> changed;  ///< Also raised, at once, by writes from code.

    float GetValue() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);

    /// The part of the track that the handle covers.
    float HandleSize() const { return handleSize_; }
    void SetHandleSize(float fraction);

    void WhenPressed(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;

protected:
    void WhenEnabled() override;

private:
    float FractionAt(Vec2 screenPoint);
    float HandleStart() const { return value_ * (1 - handleSize_); }
    void PlaceHandle();

    float value_ = 0;
    float handleSize_ = 0.2f;
    float grabOffset_ = 0;  ///< From the handle's start to the finger, as a fraction of the track.
};

}  // namespace Engine
