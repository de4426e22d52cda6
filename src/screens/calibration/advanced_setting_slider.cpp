/*
 * Keeps a whole step as the slider's value and derives the handle, the status text and the arrows
 * from it. A drag and a call from outside both end in SetOptionValue, but only the drag goes on to
 * the listeners.
 */
#include "screens/calibration/advanced_setting_slider.h"

#include "platform/engine/controls/slider.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"
#include "toolkit/components/indexable_component.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Sync {

void AdvancedSettingSlider::SetOptionValue(int value) {
    value_ = value;
    // With the default step, option 5 lies at (5 + 20) / 40 = 0.625 of the track and stands for
    // 0.05.
    const float normal = step.OptionValueToNormal(value);

    // A write that raised the slider's event would come back through OnSliderMoved and reach the
    // listeners as if the player had dragged.
    slider->SetValueSilently(normal);
    status->SetText(Engine::Format(statusFormat, step.NormalToValue(normal)));
    arrowL->SetShow(normal > 0);
    arrowR->SetShow(normal < 1);
}

bool AdvancedSettingSlider::IsChanged() const {
    return statusColor->Index() == 1;
}

void AdvancedSettingSlider::SetIsChanged(bool changed) {
    statusColor->SetIndex(changed ? 1 : 0);
}

const std::string& AdvancedSettingSlider::GetStatus() const {
    return status->GetText();
}

const std::string& AdvancedSettingSlider::Header() const {
    return header->GetText();
}

void AdvancedSettingSlider::SetHeader(std::string_view text) {
    header->SetText(text);
}

const std::string& AdvancedSettingSlider::Description() const {
    return description->GetText();
}

void AdvancedSettingSlider::SetDescription(std::string_view text) {
    description->SetText(text);
}

void AdvancedSettingSlider::WhenCreated() {
    slider->changed.Add({this, &AdvancedSettingSlider::OnSliderMoved});
}

void AdvancedSettingSlider::OnSliderMoved(float normal) {
    // Going through the whole step snaps the handle to it. The listeners run last, so they already
    // see the new value and text.
    SetOptionValue(step.NormalToOptionValue(normal));
    onOptionChanged_(value_);
    onChangedListener_();
}

}  // namespace Program::View::Content::Sync
