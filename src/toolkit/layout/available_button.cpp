#include "toolkit/layout/available_button.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/text/text.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/engine/clip_helpers.h"

namespace Ext::Quelt3D::UI {
namespace {

void PlayOrStop(const std::vector<UICache>& elements, bool play) {
    for (const UICache& element : elements) {
        if (!element.Animation()) continue;

        if (play) {
            QueltExtension::ForcePlay(element.Animation(), true);
        } else {
            QueltExtension::ForceStop(element.Animation(), false);
        }
    }
}

}  // namespace

void AvailableButton::SetOn(bool on) {
    isOn_ = on;
    IndexableComponent::SetIndexIterate(onOffComponents, on ? 1 : 0);
    PlayOrStop(onAnimCaches, on);
    PlayOrStop(offAnimCaches, !on);
    if (ifOnThenLock) SetInteractable(!on);
}

bool AvailableButton::Interactable() const {
    return button->Interactable();
}

void AvailableButton::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

std::string AvailableButton::Text() const {
    return text ? text->GetText() : "";
}

void AvailableButton::SetText(std::string_view value) {
    if (text) text->SetText(value);
}

void AvailableButton::SetTextVisible(bool visible) {
    if (textStatus) textStatus->SetVisible(visible);
}

}  // namespace Ext::Quelt3D::UI
