/*
 * Sets the captions of the pause menu's two buttons and binds their clicks, which leave the view
 * as Leave or Continue events.
 */
#include "play/views/pause_menu_view.h"

#include "views/widgets/common_button.h"

namespace Program::View::Content::Ingame {

void PauseMenuView::SetLeaveButtonText(std::string_view text) {
    leaveButton->SetText(text);
}

void PauseMenuView::SetContinueButtonText(std::string_view text) {
    continueButton->SetText(text);
}

void PauseMenuView::WhenCreated() {
    // The base class is set up before the buttons are bound.
    BaseView::WhenCreated();
    leaveButton->BindClickListener({this, &PauseMenuView::OnClickLeave});
    continueButton->BindClickListener({this, &PauseMenuView::OnClickContinue});
}

}  // namespace Program::View::Content::Ingame
