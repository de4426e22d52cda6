/*
 * Reduces a finished drag to a step of -1, 0 or 1 for the end listeners. The begin event sets the
 * starting coordinate and empties a history of timed positions, move events add to that history
 * and trim it, and the end event measures the movement against the oldest sample left, then
 * against the start. Move and end events without a begin before them are ignored.
 */
#include "toolkit/input/drag_snap.h"

#include "platform/engine/scene/time.h"

namespace Ext::Quelt3D::UI {

using Engine::Action;
using Engine::PointerEvent;
using Event::SequencialListener;

float DragSnap::ToPosition(Engine::Vec2 position) const {
    if (direction == DirectionEnum::Vertical) return position.y;
    return direction == DirectionEnum::Horizontal ? position.x : 0;
}

void DragSnap::RegistStartDragListener(Action listener) {
    SequencialListener::RegistListener(onStartDragListeners_, std::move(listener));
}

void DragSnap::RegistDraggingListener(Action listener) {
    SequencialListener::RegistListener(onDraggingListeners_, std::move(listener));
}

void DragSnap::RegistEndDragListener(EndListener listener) {
    SequencialListener::RegistListener(onEndDragListeners_, std::move(listener));
}

bool DragSnap::UnregistStartDragListener(const Action& listener) {
    return SequencialListener::UnregistListener(onStartDragListeners_, listener);
}

bool DragSnap::UnregistDraggingListener(const Action& listener) {
    return SequencialListener::UnregistListener(onDraggingListeners_, listener);
}

bool DragSnap::UnregistEndDragListener(const EndListener& listener) {
    return SequencialListener::UnregistListener(onEndDragListeners_, listener);
}

// Each pass takes out one registration, so the loop stops once the listener is no longer found.
void DragSnap::ClearStartDragListeners(const Action& listener) {
    while (UnregistStartDragListener(listener)) {
    }
}

void DragSnap::ClearDraggingListeners(const Action& listener) {
    while (UnregistDraggingListener(listener)) {
    }
}

void DragSnap::ClearEndDragListeners(const EndListener& listener) {
    while (UnregistEndDragListener(listener)) {
    }
}

void DragSnap::WhenDragBegins(const PointerEvent& event) {
    pressed_ = true;
    startPos_ = ToPosition(event.position);
    // Samples left from a previous drag could still be recent enough to pass for the start of a
    // flick in this one.
    timeSlice_.Clear();
    AddSample(startPos_);
    SequencialListener::CallListeners(onStartDragListeners_);
}

void DragSnap::WhenDragged(const PointerEvent& event) {
    if (!pressed_) return;

    AddSample(ToPosition(event.position));
    DropOldSamples();
    SequencialListener::CallListeners(onDraggingListeners_);
}

void DragSnap::WhenDragEnds(const PointerEvent& event) {
    // The flag drops before the listeners run, so they already see IsPressed() as false, and a
    // repeated end event reports nothing.
    if (!std::exchange(pressed_, false)) return;

    const float position = ToPosition(event.position);
    int step = 0;
    if (const std::optional<float> from = FindSwipeStart(position)) step = position > *from ? -1 : 1;
    SequencialListener::CallListenersArg1(onEndDragListeners_, step);
}

void DragSnap::AddSample(float position) {
    if (IsAvailableFastSwipe()) timeSlice_.AddLast({Engine::Time::RealNow(), position});
}

// Samples are added in time order, so checking the front is enough. With a threshold of 0.2 and
// the time at 5.0, a sample from 4.7 goes and one from 4.9 stays.
void DragSnap::DropOldSamples() {
    const float now = Engine::Time::RealNow();
    while (timeSlice_.First() && now - timeSlice_.First()->value.time >= fastSwipeThresholdTime) {
        timeSlice_.RemoveFirst();
    }
}

std::optional<float> DragSnap::FindSwipeStart(float endPosition) {
    DropOldSamples();
    if (const auto* oldest = timeSlice_.First()) {
        const float from = oldest->value.position;
        if (std::abs(endPosition - from) >= fastSwipeThresholdDistance) return from;
    }

    // Without a flick the whole drag counts, and it must cover strictly more than half an item:
    // with itemSize 100, going from 200 to 260 returns 200 and so gives step -1, while stopping at
    // 250 gives 0.
    if (std::abs(endPosition - startPos_) > itemSize / 2) return startPos_;
    return {};
}

}  // namespace Ext::Quelt3D::UI
