#pragma once

#include "platform/engine/controls/control.h"
#include "platform/engine/graphics/group_alpha.h"

namespace Kit {

/// Shows the state of a control of any class: a light that is on at once and dies away, and a dimmed whole while it is
/// disabled.
class PressLight : public Engine::Component {
public:
    // Set by the scene.
    Engine::Ref<Engine::Control> control;
    Engine::Ref<Engine::Graphic> light;
    Engine::Ref<Engine::GroupAlpha> group;   ///< Optional: without it nothing dims.
    Engine::Ref<Engine::Graphic> darkLabel;  ///< Optional: ink that a dimmed face would swallow, and so turns ivory.

protected:
    void WhenEnabled() override;
    void LateEachFrame() override;

private:
    void Show(Engine::ControlState state, bool instant);

    Engine::ControlState shown_ = Engine::ControlState::Normal;
};

}  // namespace Kit
