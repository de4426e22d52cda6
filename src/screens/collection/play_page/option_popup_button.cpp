/*
 * Runs a drop-down whose choice is stored nowhere but in its sub-buttons: SetSelectedIndex
 * switches one on, SelectedIndex searches for it, and the button's text is rebuilt from what is
 * found.
 */
#include "screens/collection/play_page/option_popup_button.h"

#include "toolkit/components/indexed/indexed_values.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

void OptionPopupButton::SetOpened(bool opened) {
    pop->SetVisible(opened);
    for (const Ref<Common::IndexedColor>& color : colors) color->SetIndex(opened ? 1 : 0);
    if (opened) {
        // Only opening reaches the linked buttons, so two that link each other do not call back
        // and forth.
        for (const Ref<OptionPopupButton>& other : linked) other->SetOpened(false);
    }

    // Last, since closing the others has hidden a shared one.
    black->SetVisible(opened);
}

void OptionPopupButton::SetPrefix(std::string value) {
    prefix = std::move(value);
    UpdateButtonText();
}

int OptionPopupButton::SelectedIndex() const {
    for (int index = 0; index < SubButtonCount(); ++index) {
        if (subButtons[index]->On()) return index;
    }
    return -1;
}

// An index that matches no option, such as -1, switches all of them off.
void OptionPopupButton::SetSelectedIndex(int index) {
    for (int each = 0; each < SubButtonCount(); ++each) {
        subButtons[each]->SetOn(each == index);
        // The chosen option cannot be pressed again.
        subButtons[each]->SetInteractable(each != index);
    }
    UpdateButtonText();
}

void OptionPopupButton::UpdateButtonText() {
    const Ref<AvailableButton> selected = Selected();
    Elements::SetText(text, Engine::Format("{0}{1}", prefix, selected ? selected->Text() : "NULL"));
}

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
