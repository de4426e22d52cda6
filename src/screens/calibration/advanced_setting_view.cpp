/*
 * Turns the clicks on the calibration's offset page into events for whoever drives the view, and
 * passes its texts through to their labels. WhenCreated does the wiring once, with every handler
 * made by Raising.
 */
#include "screens/calibration/advanced_setting_view.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/text/text.h"
#include "screens/calibration/advanced_setting_slider.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Sync {

const std::string& AdvancedSettingView::Title() const {
    return title->GetText();
}

void AdvancedSettingView::SetTitle(std::string_view text) {
    title->SetText(text);
}

const std::string& AdvancedSettingView::ApplyButtonText() const {
    return applyButtonText->GetText();
}

void AdvancedSettingView::SetApplyButtonText(std::string_view text) {
    applyButtonText->SetText(text);
}

const std::string& AdvancedSettingView::ResetDefaultButtonText() const {
    return resetDefaultButtonText->GetText();
}

void AdvancedSettingView::SetResetDefaultButtonText(std::string_view text) {
    resetDefaultButtonText->SetText(text);
}

void AdvancedSettingView::WhenCreated() {
    BaseView::WhenCreated();

    apply->clicked.Add(Raising(Event::Apply));
    resetDefault->clicked.Add(Raising(Event::ResetDefault));
    back->clicked.Add(Raising(Event::Back));

    // The arrows do not move their sliders here. The receiver of the event has to set the new
    // value, and SetOptionValue then shows or hides the arrows to match.
    touchSlider->ArrowL()->BindClickListener(Raising(Event::TouchMoveLeft));
    touchSlider->ArrowR()->BindClickListener(Raising(Event::TouchMoveRight));
    musicSlider->ArrowL()->BindClickListener(Raising(Event::MusicMoveLeft));
    musicSlider->ArrowR()->BindClickListener(Raising(Event::MusicMoveRight));
}

Action AdvancedSettingView::Raising(Event event) {
    // The event is captured by value, because the parameter is gone by the time of the click.
    return {this, [this, event] { DoEvent(event); }};
}

}  // namespace Program::View::Content::Sync
