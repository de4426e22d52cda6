#pragma once

#include "toolkit/components/button_sound.h"
#include "toolkit/components/managed_component.h"

namespace Engine {
class Button;
}

namespace Vrin::Wrapper::Quelt3D::UI {

/// Plays a sound effect when a button is clicked: the one on its own node, unless SetButton names another.
class SoundFxButton : public Ext::Quelt3D::UI::ManagedUIComponent, public Ext::Quelt3D::UI::IButtonSound {
public:
    // Set by the scene.
    int32_t pathType = 0;
    std::string file;
    bool isEnabled = true;

    const Engine::Ref<Engine::Button>& Button() const { return button_; }
    /// Moves the click handler to another button, or to none.
    void SetButton(const Engine::Ref<Engine::Button>& button);

    int32_t PathType() const { return pathType; }
    void SetPathType(int32_t value) { pathType = value; }
    const std::string& File() const { return file; }
    void SetFile(std::string value) { file = std::move(value); }
    /// Whether a click makes a sound; apart from the component's own enabled flag.
    bool IsSoundEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }

    void PlaySfx();

    std::string ToString() const override;

protected:
    void WhenCreated() override;

private:
    Engine::Ref<Engine::Button> button_;
};

}  // namespace Vrin::Wrapper::Quelt3D::UI
