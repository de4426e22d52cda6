/*
 * Moves the content under the viewport by drag, wheel and inertia. While a drag lasts, its events
 * set the position and LateEachFrame only tracks the speed; afterwards Coast turns that speed, the
 * wheel distance left and the pull back from an end into one shift per frame. Limits come from
 * Measure by way of Overshoot. ReportMove raises `moved` once for a changed position, from
 * LateEachFrame or directly from SetNormalizedPosition.
 */
#include "platform/engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/controls/scrollbar.h"
#include "platform/engine/controls/track.h"
#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/input/pointers.h"
#include "platform/engine/scene/time.h"

namespace Engine {
namespace {

constexpr Axis AXES[] = {Axis::Horizontal, Axis::Vertical};
constexpr float REST_SPEED = 1;  ///< Units a second.
constexpr float REST_DISTANCE = 0.01f;
constexpr float SPEED_TRACKING = 20;  ///< How fast the velocity follows the finger, per second.
constexpr float WHEEL_GLIDE = 18;     ///< How fast the wheel's distance is used up, per second.
constexpr float SWIPE_PAUSE = 0.3f;   ///< Seconds; a touchpad sends many notches for one gesture.
constexpr float LEAST_HANDLE = 0.08f;

/// How far content follows a finger that pulls it `pull` past its end: ever less, and never a whole viewport.
float Stretch(float pull, float view) {
    // The content starts at half the finger's pace: in a view of 600, a pull of 100 gives 46 and
    // one of 600 gives 200. The sign of the pull is kept.
    return view > 0 ? pull * view / (2 * view + std::abs(pull)) : 0;
}

/// One step of a critically damped spring. Gives the offset that is left.
float Spring(float offset, float& speed, float springSeconds, float seconds) {
    const float stiffness = 2 / std::max(springSeconds, 0.001f);
    // The exact solution for the step rather than an approximation, so a long frame can't make the
    // spring overshoot wildly or gain energy.
    const float drive = (speed + stiffness * offset) * seconds;
    const float decay = std::exp(-stiffness * seconds);
    speed = (speed - stiffness * drive) * decay;
    return (offset + drive) * decay;
}

// A node without a graphic gets a fully transparent image, so that the viewport takes input where
// nothing is drawn.
void TakeInput(Node& node) {
    Ref<Graphic> graphic = node.Get<Graphic>();
    if (!graphic) {
        graphic = node.Add<Image>();
        graphic->SetColor({0, 0, 0, 0});
    }
    graphic->SetBlocksInput(true);
}

}  // namespace

void ScrollView::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    wheelLeft_ = {};
}

Vec2 ScrollView::NormalizedPosition() {
    return {NormalizedPosition(Axis::Horizontal), NormalizedPosition(Axis::Vertical)};
}

float ScrollView::NormalizedPosition(Axis axis) {
    if (!content) return 0;

    const Extent extent = Measure(axis);
    // Goes below 0 or above 1 while the content is pulled past an end. Vertically, 1 is the top.
    if (extent.range > 0) return extent.hidden / extent.range;
    return extent.hidden > REST_DISTANCE ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : AXES) SetNormalizedPosition(axis, position[Index(axis)]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!content || std::isnan(position)) return;

    const int i = Index(axis);
    const Extent extent = Measure(axis);
    Vec2 anchored = content->AnchoredPosition();
    // Moving the content by some amount lowers `hidden` by as much. With a range of 1000 and 200
    // hidden, position 0.5 moves it by -300, which leaves 500 hidden.
    anchored[i] += extent.hidden - position * extent.range;
    content->SetAnchoredPosition(anchored);
    velocity_[i] = wheelLeft_[i] = 0;
    ReportMove();
}

void ScrollView::WhenDragPossible(const PointerEvent&) {
    Stop();
}

void ScrollView::WhenDragBegins(const PointerEvent& event) {
    if (!content) return;

    dragging_ = true;
    dragStartPoint_ = Track::LocalPoint(Viewport(), event.position);
    dragStartPosition_ = lastFramePosition_ = content->AnchoredPosition();
}

void ScrollView::WhenDragged(const PointerEvent& event) {
    if (!dragging_ || !content) return;

    Vec2 position = dragStartPosition_ + Track::LocalPoint(Viewport(), event.position) - dragStartPoint_;
    for (const Axis axis : AXES) {
        const int i = Index(axis);
        // Overshoot expects a shift from the present position, while `position` is counted from
        // the drag's start; that way the stretch doesn't add up from event to event. Taking off
        // `pull` leads back to the limit, and Elastic then adds the reduced part.
        const float pull = Overshoot(axis, position[i] - content->AnchoredPosition()[i]);
        position[i] += (movement == Movement::Elastic ? Stretch(pull, Measure(axis).view) : 0) - pull;
    }
    MoveContentTo(position);
}

void ScrollView::WhenDragEnds(const PointerEvent&) {
    dragging_ = false;
}

bool ScrollView::WhenWheelTurned(const PointerEvent& event, Vec2 notches) {
    // An ordinary wheel also drives a view that only scrolls sideways.
    const float sideways = !vertical && std::abs(notches.y) > std::abs(notches.x) ? notches.y : -notches.x;
    const Vec2 direction{horizontal ? sideways : 0, vertical ? -notches.y : 0};
    if (!content || wheelStep == 0 || direction == Vec2{}) return false;

    if (wheelSwipes) {
        Swipe(event.position, glm::sign(direction));
    } else {
        velocity_ = {};
        wheelLeft_ += direction * wheelStep;
    }
    return true;
}

void ScrollView::WhenCreated() {
    viewport = Viewport();
    TakeInput(viewport->GetNode());

    for (const Axis axis : AXES) {
        const Ref<Scrollbar>& scrollbar = axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar;
        if (!scrollbar) continue;

        scrollbar->changed.Add({this, [this, axis](float value) { SetNormalizedPosition(axis, value); }});
    }
}

void ScrollView::WhenDisabled() {
    dragging_ = false;
    Stop();
}

void ScrollView::LateEachFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;

    if (!dragging_) {
        Coast(seconds);
    } else if (inertia) {
        const Vec2 speed = (content->AnchoredPosition() - lastFramePosition_) / seconds;
        // The exponential weight makes the smoothing independent of the frame rate; at 60 frames a
        // second it is about 0.28. A finger held still lets the speed fade, so releasing it then
        // gives no fling.
        velocity_ = glm::mix(velocity_, speed, 1 - std::exp(-SPEED_TRACKING * seconds));
        lastFramePosition_ = content->AnchoredPosition();
    }

    UpdateScrollbar(Axis::Horizontal, horizontalScrollbar);
    UpdateScrollbar(Axis::Vertical, verticalScrollbar);
    ReportMove();
}

void ScrollView::MoveContentTo(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

RectTransform& ScrollView::Viewport() {
    return viewport ? *viewport : GetRectTransform();
}

ScrollView::Extent ScrollView::Measure(Axis axis) {
    const int i = Index(axis);
    const Rect view = Viewport().GetRect();

    // Through local positions, not the world: a view far off screen or scaled to nothing still measures exactly.
    float start = content->GetRect().Min()[i], length = content->GetRect().Size()[i];
    // Carries the content's lower edge up through each parent into the viewport's own units. Only
    // scale and position are applied, so the nodes between must not be rotated.
    for (Ref<Node> node = content->GetNode(); node && node != Ref<Node>(Viewport().GetNode()); node = node->Parent()) {
        const float scale = node->GetTransform().LocalScale()[i];
        start = start * scale + node->GetTransform().LocalPosition()[i];
        length *= scale;
    }

    // Content shorter than the viewport is grown about its pivot to fill it.
    const float missing = std::max(0.0f, view.Size()[i] - length);
    // Content of 400 with its pivot at the top of a view of 600 starts at 200; the missing 200
    // brings that to 0, so nothing counts as hidden and it rests at the top.
    return {.view = view.Size()[i],
            .range = std::max(0.0f, length - view.Size()[i]),
            .hidden = view.Min()[i] - (start - missing * content->Pivot()[i])};
}

// How far the content would be past its limit after `shift`, to be subtracted from it: with 20
// hidden, a shift of 50 gives 30, which leaves the allowed 20.
float ScrollView::Overshoot(Axis axis, float shift) {
    if (movement == Movement::Unrestricted) return 0;

    const Extent extent = Measure(axis);
    const float hidden = extent.hidden - shift;
    return std::clamp(hidden, 0.0f, extent.range) - hidden;
}

void ScrollView::Coast(float seconds) {
    const Vec2 velocityBefore = velocity_;
    const Vec2 shift{CoastAlong(Axis::Horizontal, seconds), CoastAlong(Axis::Vertical, seconds)};
    if (shift != Vec2{} || velocityBefore != Vec2{}) MoveContentTo(content->AnchoredPosition() + shift);
}

float ScrollView::CoastAlong(Axis axis, float seconds) {
    float& speed = velocity_[Index(axis)];
    float& wheel = wheelLeft_[Index(axis)];
    if (!Scrolls(axis)) return speed = 0;

    const float overshoot = Overshoot(axis, 0);
    if (movement == Movement::Elastic && std::abs(overshoot) > REST_DISTANCE) {
        wheel = 0;
        const float left = Spring(overshoot, speed, springSeconds, seconds);
        if (std::abs(speed) >= REST_SPEED || std::abs(left) > 1) return left - overshoot;

        speed = 0;
        return -overshoot;
    }

    // Noted before the glide is taken off, since this step may use up the last of the wheel's
    // distance.
    const bool isWheeling = wheel != 0;
    // A share of the rest never uses it all up, so the last unit goes in one step.
    const float glide = std::abs(wheel) < 1 ? wheel : wheel * (1 - std::exp(-WHEEL_GLIDE * seconds));
    wheel -= glide;
    speed *= std::pow(speedKeptPerSecond, seconds);
    if (!inertia || std::abs(speed) < REST_SPEED) speed = 0;

    const float shift = speed * seconds + glide;
    // Elastic content may run past its end by inertia, and the spring takes over in the next
    // frame. The wheel stops at the end in either case.
    const float excess = isWheeling || movement == Movement::Clamped ? Overshoot(axis, shift) : 0;
    if (std::abs(excess) <= REST_DISTANCE) return shift;

    speed = wheel = 0;
    return shift - excess;
}

void ScrollView::Swipe(Vec2 screenPoint, Vec2 direction) {
    if (Time::UnscaledNow() < nextSwipeTime_) return;

    nextSwipeTime_ = Time::UnscaledNow() + SWIPE_PAUSE;
    Pointers::Swipe(GetNode(), screenPoint, screenPoint + direction * wheelStep * Camera::PixelsPerUnit());
}

void ScrollView::ReportMove() {
    if (!content || reportedPosition_ == content->AnchoredPosition()) return;

    // Stored before the listeners run, so that one that moves the content again doesn't get the
    // same position reported twice.
    reportedPosition_ = content->AnchoredPosition();
    moved(NormalizedPosition());
}

void ScrollView::UpdateScrollbar(Axis axis, const Ref<Scrollbar>& scrollbar) {
    if (!scrollbar || !content) return;

    const Extent extent = Measure(axis);
    // A view of 600 with a range of 1800 gives 600 / 2400 = 0.25.
    const float shown = extent.range > 0 ? extent.view / (extent.view + extent.range) : 1;
    scrollbar->SetHandleSize(std::max(shown, LEAST_HANDLE));
    // Raising `changed` here would lead back to SetNormalizedPosition, which clears the velocity
    // and would end the coasting.
    scrollbar->SetValueSilently(NormalizedPosition(axis));
}

}  // namespace Engine
