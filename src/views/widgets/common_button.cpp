/*
 * Forwards calls to the button and its label. Without a button it reads as not interactable, and
 * its setters do nothing.
 */
#include "views/widgets/common_button.h"

#include "platform/engine/controls/button.h"
#include "views/base/elements.h"

namespace Program::View::Common {

bool CommonButton::Interactable() const {
    return button && button->Interactable();
}

void CommonButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void CommonButton::BindClickListener(Action call) {
    // A listener bound while the button is missing is dropped, not kept for later.
    if (button) button->clicked.Add(std::move(call));
}

void CommonButton::RemoveClickListener(const Action& call) {
    if (button) button->clicked.Remove(call);
}

std::string CommonButton::Text() const {
    return Elements::TextOf(text);
}

void CommonButton::SetText(std::string_view value) {
    Elements::SetText(text, value);
}

}  // namespace Program::View::Common
