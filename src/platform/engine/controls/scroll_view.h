#pragma once

#include <optional>

#include "platform/engine/input/pointer_listeners.h"
#include "platform/engine/layout/axis.h"
#include "platform/engine/scene/component.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/math.h"

namespace Engine {

class Scrollbar;

/// Moves a content rectangle inside a viewport by drag, inertia and wheel. It clips nothing: add a mask for that.
/// A subclass that overrides a hook calls the base's.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    /// What happens at the content's ends.
    enum class Movement { Unrestricted, Elastic, Clamped };

    // Set by the scene.
    Ref<RectTransform> content;   ///< Lies below the viewport, unrotated.
    Ref<RectTransform> viewport;  ///< By default the view's own rectangle. It is made to take input.
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    bool horizontal = true, vertical = true;
    Movement movement = Movement::Elastic;
    float springSeconds = 0.1f;  ///< About how long elastic content takes to come back.
    bool inertia = true;
    float speedKeptPerSecond = 0.135f;
    float wheelStep = 90;  ///< Units to a notch of the wheel; 0 ignores the wheel.
    bool wheelSwipes =
        false;  ///< For views that snap: a notch is a swipe of `wheelStep` to all of the node's drag listeners.

    Listeners<Vec2> moved;  ///< With the normalised position; raised at once by writes from code.

    /// Of the content, in units a second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity);
    void Stop() { SetVelocity({}); }
    bool IsDragging() const { return dragging_; }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right; beyond that while overscrolled.
    Vec2 NormalizedPosition();
    float NormalizedPosition(Axis axis);
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    void WhenDragPossible(const PointerEvent& event) override;
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;
    bool WhenWheelTurned(const PointerEvent& event, Vec2 notches) override;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;
    void LateEachFrame() override;

    /// Every move by drag, inertia or wheel goes through here, with the content's new anchored position.
    virtual void MoveContentTo(Vec2 position);

private:
    /// The content along one axis, in the viewport's space.
    struct Extent {
        float view = 0;    ///< The viewport's length.
        float range = 0;   ///< How much longer the content is; never negative.
        float hidden = 0;  ///< How much of it lies before the viewport's left or bottom edge.
    };

    RectTransform& Viewport();
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    Extent Measure(Axis axis);
    /// How far the content would lie beyond its ends after moving by `shift`.
    float Overshoot(Axis axis, float shift);
    void Coast(float seconds);
    float CoastAlong(Axis axis, float seconds);
    void Swipe(Vec2 screenPoint, Vec2 direction);
    void ReportMove();
    void UpdateScrollbar(Axis axis, const Ref<Scrollbar>& scrollbar);

    Vec2 velocity_{};
    Vec2 wheelLeft_{};  ///< The part of the wheel's distance that is still to glide.
    float nextSwipeTime_ = 0;
    bool dragging_ = false;
    Vec2 dragStartPoint_{}, dragStartPosition_{}, lastFramePosition_{};
    std::optional<Vec2> reportedPosition_;
};

}  // namespace Engine
