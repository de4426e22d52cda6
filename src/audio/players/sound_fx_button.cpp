/*
 * Ties a button's click to SoundFx, with the sound chosen by the component's fields at the moment
 * of the click.
 */
#include "audio/players/sound_fx_button.h"

#include "audio/players/sound_fx.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/scene/node.h"
#include "platform/runtime/format.h"

namespace Vrin::Wrapper::Quelt3D::UI {

void SoundFxButton::SetButton(const Engine::Ref<Engine::Button>& button) {
    const Engine::Action handler{this, &SoundFxButton::PlaySfx};
    // Without this, a replaced button would keep playing the sound.
    if (button_) button_->clicked.Remove(handler);
    button_ = button;
    if (button_) button_->clicked.Add(handler);
}

void SoundFxButton::PlaySfx() {
    if (isEnabled) SoundFx::Play(pathType, file);
}

std::string SoundFxButton::ToString() const {
    return Engine::Format("{{Type:{0}, File:{1}}}", pathType, file);
}

void SoundFxButton::WhenCreated() {
    ManagedUIComponent::WhenCreated();
    // A button set before creation wins over the node's own.
    if (!button_) SetButton(GetNode().Get<Engine::Button>());
}

}  // namespace Vrin::Wrapper::Quelt3D::UI
