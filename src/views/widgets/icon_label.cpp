/*
 * Drives an icon, its highlight and a text, skipping parts that are not set. The icon's own state
 * answers the getters, so nothing is cached here and a missing part reads as index 0 or as hidden.
 */
#include "views/widgets/icon_label.h"

#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "views/base/elements.h"

namespace Program::View::Common {

int IconLabel::Icon() const {
    return icon ? icon->Index() : 0;
}

void IconLabel::SetIcon(int index) {
    if (icon) icon->SetIndex(index);
    // The highlight gets the same index, so its place keeps matching the icon.
    if (iconLight) iconLight->SetIndex(index);
}

bool IconLabel::IconVisible() const {
    return icon && icon->IsVisibled();
}

void IconLabel::SetIconVisible(bool visible) {
    // The highlight is not touched here.
    if (icon) icon->SetVisible(visible);
}

std::string IconLabel::Text() const {
    return Elements::TextOf(text);
}

void IconLabel::SetText(std::string_view value) {
    Elements::SetText(text, value);
    UpdateAlignment();
}

bool IconLabel::TextVisible() const {
    return textStatus && textStatus->IsVisibled();
}

void IconLabel::SetTextVisible(bool visible) {
    if (textStatus) textStatus->SetVisible(visible);
}

void IconLabel::UpdateAlignment() {
    // The text is fitted before the row is realigned, so the row follows its new size.
    FitToContent(textFitter);
    Realign(rectBox);
}

}  // namespace Program::View::Common
