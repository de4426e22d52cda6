#pragma once

#include "platform/engine/input/pointer_listeners.h"
#include "toolkit/components/managed_component.h"

namespace Engine {
class Scrollbar;
}

namespace Ext::Quelt3D::UI {

/// On a scrollbar's node: tells when the player presses and releases it.
class ScrollbarSnap : public ManagedUIComponent, public Engine::PointerListener {
public:
    // Set by the scene.
    Engine::Ref<Engine::Scrollbar> scrollbar;

    Engine::Action onStartScroll;
    Engine::Delegate<void(float)> onEndScroll;  ///< Takes the scrollbar's value.

    bool IsPressed() const { return pressed_; }

    void WhenPressed(const Engine::PointerEvent& event) override;
    void WhenReleased(const Engine::PointerEvent& event) override;

private:
    bool pressed_ = false;
};

}  // namespace Ext::Quelt3D::UI
