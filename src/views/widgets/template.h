#pragma once

#include "platform/engine/graphics/image.h"
#include "toolkit/components/managed_component.h"

namespace Program::View::Common {

/// The least widget, to start a new one from.
class Template : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Image> field;

    const Engine::Ref<Engine::Image>& Field() const { return field; }
};

}  // namespace Program::View::Common
