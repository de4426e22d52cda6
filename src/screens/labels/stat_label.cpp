/*
 * Switches a stat between a number and a word by hiding one status object and showing the other,
 * so the last call with something to show decides which is seen.
 */
#include "screens/labels/stat_label.h"

#include "toolkit/engine/clip_helpers.h"
#include "views/base/elements.h"

namespace Program::View::Common {

std::string StatLabel::Text() const {
    return Elements::TextOf(text);
}

// Needs text and textStatus to be set, whereas maxStatStatus may be null.
void StatLabel::SetText(std::string_view value) {
    if (maxStatStatus) maxStatStatus->SetVisible(false);
    textStatus->SetVisible(true);
    text->SetText(value);
}

void StatLabel::SetMaxLabelText(std::string_view value) {
    if (value.empty()) return;

    textStatus->SetVisible(false);
    if (maxStatStatus) maxStatStatus->SetVisible(true);
    Elements::SetText(maxStatText, value);
}

void StatLabel::PlayAnimOnStatUp() {
    if (!statUpAnim) return;

    // The effect comes on only when there is a clip to go with it, and stays on until
    // SetFx(false).
    SetFx(true);
    Ext::Quelt3D::QueltExtension::ForcePlay(statUpAnim);
}

void StatLabel::SetFx(bool shown) {
    if (fx) fx->SetVisible(shown);
}

void StatLabel::SetVisibleIcon(bool visible) {
    icon->SetVisible(visible);
}

std::string LargeStatLabel::StatUp() const {
    return Elements::TextOf(statUp);
}

void LargeStatLabel::SetStatUp(std::string_view value) {
    Elements::SetText(statUp, value);
}

}  // namespace Program::View::Common
