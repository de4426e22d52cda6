#pragma once

#include "platform/engine/scene/screen.h"
#include "toolkit/components/managed_component.h"

namespace Program {

/// Sets the design area that responsive elements in viewport mode are laid out for.
class AreaComponent : public Ext::Quelt3D::ManagedComponent {
public:
    // Set by the scene.
    Engine::Vec2 viewportAreaSize = Engine::Screen::DESIGN_SIZE;

protected:
    void WhenCreated() override;
};

}  // namespace Program
