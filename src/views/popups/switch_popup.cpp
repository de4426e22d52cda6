/*
 * Shows up to as many buttons as the template has and reports which one was clicked. OnBuild hides
 * them all and then reveals one for each entry of the params. OnClickOverride stores the clicked
 * index in selectButton_, and SetupResult moves it into the result, so the click has to be handled
 * before the result is filled.
 */
#include "views/popups/switch_popup.h"

#include <utility>

#include "platform/engine/controls/button.h"
#include "views/base/elements.h"

namespace Program::View::Pop {

std::string SwitchPopup::Result::ToString() const {
    return Engine::Format("{{{0}, selectButton:{1}}}", Popup::Result::ToString(), selectButton);
}

SwitchPopup::ButtonCache SwitchPopup::GetButton(int idx) const {
    // The accessors below rely on this check and do not test the index themselves.
    return idx >= 0 && idx < ButtonCount() ? buttons[idx] : ButtonCache();
}

std::string SwitchPopup::GetButtonString(int idx) const {
    return Elements::TextOf(GetButton(idx).Text());
}

void SwitchPopup::SetButtonString(int idx, std::string_view text) {
    Elements::SetText(GetButton(idx).Text(), text);
    // Visibility follows the text read back from the label, not the argument.
    SetBtnVisible(idx, !GetButtonString(idx).empty());
}

void SwitchPopup::ClearButtons() {
    for (int idx = 0; idx < ButtonCount(); ++idx) SetBtnVisible(idx, false);
}

bool SwitchPopup::ButtonVisibles() const {
    return Elements::IsActive(buttonBase);
}

void SwitchPopup::SetButtonVisibles(bool visible) {
    Elements::SetActive(buttonBase, visible);
}

bool SwitchPopup::GetBtnVisible(int idx) const {
    return Elements::IsActive(GetButton(idx).GameObject());
}

void SwitchPopup::SetBtnVisible(int idx, bool on) {
    Elements::SetActive(GetButton(idx).GameObject(), on);
}

bool SwitchPopup::GetBtnEnable(int idx) const {
    const Ref<Engine::Button> button = GetButton(idx).Button();
    return button && button->Interactable();
}

void SwitchPopup::SetBtnEnable(int idx, bool on) {
    if (const Ref<Engine::Button> button = GetButton(idx).Button()) button->SetInteractable(on);
}

void SwitchPopup::SetupResult(Popup::Result& ret) {
    NoticePopup::SetupResult(ret);
    // Reading also resets the choice, so a reused popup that ends without a button does not report
    // the previous click.
    static_cast<Result&>(ret).selectButton = std::exchange(selectButton_, -1);
}

void SwitchPopup::OnBuild() {
    NoticePopup::OnBuild();
    if (buttons.empty()) return;

    const Shared<Params> p = GetParam<Params>();
    // Buttons beyond the data stay hidden: with 3 buttons and 2 entries, button 2 is not shown,
    // even if an earlier use had shown it.
    ClearButtons();
    SetButtonVisibles(p->buttonDatas.has_value());
    if (!p->buttonDatas) return;

    for (int idx = 0; const ButtonData& data : *p->buttonDatas) {
        if (data.btnIsImage) {
            // Picture buttons bypass SetButtonString, which would hide them for their empty text.
            SetBtnVisible(idx, true);
        } else {
            SetButtonString(idx, data.btnText);
        }
        ++idx;
    }
}

bool SwitchPopup::OnClickOverride(const Ref<Engine::Node>& clicked) {
    // A null node, or one that belongs to no button, leaves -1, and an earlier choice does not
    // survive.
    selectButton_ = -1;
    for (int idx = 0; idx < ButtonCount(); ++idx) {
        if (clicked && buttons[idx].GameObject() == clicked) selectButton_ = idx;
    }
    return true;
}

}  // namespace Program::View::Pop
