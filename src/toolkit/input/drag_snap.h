#pragma once

#include <optional>

#include "foundation/containers/cached_list.h"
#include "foundation/events/sequencial_listener.h"
#include "platform/engine/input/pointer_listeners.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// Turns a drag into a page step: -1 for a flick or a drag of over half an item towards larger coordinates (up or
/// right), +1 for one the other way, else 0. Distances are in screen pixels.
class DragSnap : public ManagedUIComponent, public Engine::DragListener {
public:
    enum class DirectionEnum { Vertical, Horizontal };
    using EndListener = Engine::Delegate<void(int step)>;

    // Set by the scene.
    float itemSize = 100;
    float fastSwipeThresholdTime = 0.2f;     ///< The real seconds that a flick may take; 0 or less for no flicks.
    float fastSwipeThresholdDistance = 100;  ///< What it must cover in that time.
    DirectionEnum direction = DirectionEnum::Vertical;

    float ItemSize() const { return itemSize; }
    void SetItemSize(float size) { itemSize = size; }
    float FastSwipeThresholdTime() const { return fastSwipeThresholdTime; }
    void SetFastSwipeThresholdTime(float seconds) { fastSwipeThresholdTime = seconds; }
    float FastSwipeThresholdDistance() const { return fastSwipeThresholdDistance; }
    void SetFastSwipeThresholdDistance(float distance) { fastSwipeThresholdDistance = distance; }
    DirectionEnum Direction() const { return direction; }
    void SetDirection(DirectionEnum value) { direction = value; }

    bool IsAvailableFastSwipe() const { return fastSwipeThresholdTime > 0; }
    bool IsPressed() const { return pressed_; }
    /// The coordinate along the direction.
    float ToPosition(Engine::Vec2 position) const;

    void RegistStartDragListener(Engine::Action listener);
    void RegistDraggingListener(Engine::Action listener);
    void RegistEndDragListener(EndListener listener);

    // Each removes the latest registration of the listener.
    bool UnregistStartDragListener(const Engine::Action& listener);
    bool UnregistDraggingListener(const Engine::Action& listener);
    bool UnregistEndDragListener(const EndListener& listener);

    // Each removes every registration of the listener.
    void ClearStartDragListeners(const Engine::Action& listener);
    void ClearDraggingListeners(const Engine::Action& listener);
    void ClearEndDragListeners(const EndListener& listener);

    void WhenDragBegins(const Engine::PointerEvent& event) override;
    void WhenDragged(const Engine::PointerEvent& event) override;
    void WhenDragEnds(const Engine::PointerEvent& event) override;

private:
    struct TimeSlice {
        float time = 0;
        float position = 0;
    };

    void AddSample(float position);
    void DropOldSamples();
    /// Where the movement that turns the page began, if there was one.
    std::optional<float> FindSwipeStart(float endPosition);

    Event::ListenerList<> onStartDragListeners_, onDraggingListeners_;
    Event::ListenerList<int> onEndDragListeners_;
    bool pressed_ = false;
    float startPos_ = 0;
    Collection::AntiGC::CachedList<TimeSlice> timeSlice_{60};
};

}  // namespace Ext::Quelt3D::UI
