#pragma once

#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A button with an effect that calls for a press.
class NextButton : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Text> text;  ///< Required.
    Ext::Quelt3D::UI::UICache fx;

    const Ref<Engine::Button>& Button() const { return button; }

    std::string Text() const;
    void SetText(std::string_view value);

    bool Fx() const;
    /// Showing the effect plays its clip from the start.
    void SetFx(bool shown);
};

}  // namespace Program::View::Common
