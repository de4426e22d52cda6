#include "toolkit/layout/badge.h"

#include "platform/engine/text/text.h"
#include "toolkit/layout/number_box.h"

namespace Ext::Quelt3D::UI {

uint32_t Badge::NumberValue() const {
    return IsVisibled() && number && number->IsVisibled() ? number->Value() : 0;
}

void Badge::SetNumberValue(uint32_t value) {
    if (!number) return;

    if (labelStatus) labelStatus->SetVisible(false);
    SetVisible(value != 0);
    if (value == 0) return;

    number->SetVisible(true);
    number->SetValue(value);
    FitAround(number->NumberWidth() * static_cast<float>(std::max(number->Count(), 1)));
}

std::string Badge::TextValue() const {
    return IsVisibled() && label && labelStatus && labelStatus->IsVisibled() ? label->GetText() : "";
}

void Badge::SetTextValue(std::string_view text) {
    if (!label) return;

    if (number) number->SetVisible(false);
    SetVisible(!text.empty());
    if (text.empty()) return;

    if (labelStatus) labelStatus->SetVisible(true);
    label->SetText(text);
    FitAround(label->PreferredWidth());
}

float Badge::Width() const {
    return bg ? bg->GetRectTransform().Size().x : 0;
}

void Badge::SetWidth(float width) {
    if (bg) bg->GetRectTransform().SetWidth(width);
}

void Badge::FitAround(float contentWidth) {
    SetWidth(std::max(badgePaddWidth + contentWidth, minWidth));
}

}  // namespace Ext::Quelt3D::UI
