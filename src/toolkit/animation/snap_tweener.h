#pragma once

#include "foundation/events/sequencial_listener.h"
#include "platform/engine/input/pointer_listeners.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// The snapping settings of a scrolling list, and the begin and end of drags on it. The list does the snapping.
class SnapTweener : public ManagedUIComponent, public Engine::DragListener {
public:
    enum class DirectionEnum { Vertical, Horizontal };

    // Set by the scene.
    float snapThresholdDistance = 100;       ///< The list snaps once its speed is down to this.
    float snapWatchOffset = 0;               ///< Where the cell to snap to is looked up, as a fraction of the view.
    float cellOffset = 0, scrollOffset = 0;  ///< For the list's jump to a cell.
    DirectionEnum direction = DirectionEnum::Vertical;

    float SnapThresholdDistance() const { return snapThresholdDistance; }
    void SetSnapThresholdDistance(float speed) { snapThresholdDistance = speed; }
    float SnapWatchOffset() const { return snapWatchOffset; }
    void SetSnapWatchOffset(float offset) { snapWatchOffset = offset; }
    float CellOffset() const { return cellOffset; }
    void SetCellOffset(float offset) { cellOffset = offset; }
    float ScrollOffset() const { return scrollOffset; }
    void SetScrollOffset(float offset) { scrollOffset = offset; }
    DirectionEnum Direction() const { return direction; }
    void SetDirection(DirectionEnum value) { direction = value; }

    bool IsPressed() const { return pressed_; }
    /// Where the last drag began along the direction, in screen pixels.
    float StartPosition() const { return startPos_; }
    /// The coordinate along the direction.
    float ToPosition(Engine::Vec2 position) const;

    void RegistStartDragListener(Engine::Action listener);
    void RegistEndDragListener(Engine::Action listener);

    void WhenDragBegins(const Engine::PointerEvent& event) override;
    void WhenDragEnds(const Engine::PointerEvent& event) override;

private:
    Event::ListenerList<> onStartDragListeners_, onEndDragListeners_;
    bool pressed_ = false;
    float startPos_ = 0;
};

}  // namespace Ext::Quelt3D::UI
