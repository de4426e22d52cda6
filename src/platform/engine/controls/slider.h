#pragma once

#include "platform/engine/controls/control.h"
#include "platform/engine/layout/axis.h"
#include "platform/runtime/delegate.h"

namespace Engine {

/// Picks a value by the place of a handle, growing rightwards or upwards.
class Slider : public Control, public DragListener {
public:
    // Set by the scene. The slider drives the anchors of both parts along its axis, each within its own parent.
    Ref<RectTransform> fill, handle;
    Axis axis = Axis::Horizontal;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;

    Listeners<float> changed;  ///< Also raised, at once, by writes from code.

    float GetValue() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);

    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void WhenPressed(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;

protected:
    void WhenEnabled() override;

private:
    float FractionAt(Vec2 screenPoint);
    void PlaceParts();

    float value_ = 0;
    float grabOffset_ = 0;  ///< From the finger to the handle's centre, as a fraction of the track.
};

}  // namespace Engine
