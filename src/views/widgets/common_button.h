#pragma once

#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Vrin::Wrapper::Quelt3D::UI {
class SoundFxButton;
}

namespace Program::View::Common {

/// A button with its label and its click sound. Every part may be missing.
class CommonButton : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Text> text;
    Ref<Vrin::Wrapper::Quelt3D::UI::SoundFxButton> sfx;

    const Ref<Engine::Button>& Button() const { return button; }
    const Ref<Vrin::Wrapper::Quelt3D::UI::SoundFxButton>& Sfx() const { return sfx; }

    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// Adds to the listeners that the button has.
    void BindClickListener(Action call);
    void RemoveClickListener(const Action& call);

    std::string Text() const;
    void SetText(std::string_view value);
};

}  // namespace Program::View::Common
