#pragma once

#include "platform/engine/controls/list_scroller.h"
#include "platform/engine/input/pointer_listeners.h"

namespace Ext::RolvaneScroller {

/// Keeps a scroller's own snapping off during a drag, so that it acts only on the glide that follows.
class RolvaneScrollerSnapHelper : public Engine::Component, public Engine::DragListener {
public:
    // Set by the scene.
    Engine::Ref<Engine::ListScroller> scroller;  ///< By default the nearest on this node or above it.

    const Engine::Ref<Engine::ListScroller>& Scroller();
    void SetScroller(Engine::Ref<Engine::ListScroller> value) { scroller = std::move(value); }
    void FindScroller();

    bool IsPressed() const { return isPressed_; }

    /// Switches snapping on again, if this component switched it off.
    void Restore();

    void WhenDragBegins(const Engine::PointerEvent& event) override;
    void WhenDragEnds(const Engine::PointerEvent& event) override;

protected:
    void WhenStarted() override { FindScroller(); }

private:
    bool isPressed_ = false;
    bool restoreSnapping_ = false;
};

}  // namespace Ext::RolvaneScroller
