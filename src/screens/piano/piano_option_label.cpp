/*
 * Writes a bonus and its upgrade into a row and then realigns it, because the new texts may differ
 * in width. SetOption also sets icon and label, while ModifyOption changes the numbers alone, as a
 * running count needs.
 */
#include "screens/piano/piano_option_label.h"

#include "foundation/text/grouped_numbers.h"
#include "platform/runtime/format.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::PianoInventory {

namespace {

std::string BonusText(int value, const std::string& format) {
    // Empty text hides a zero, whatever the format would add around it.
    if (value == 0) return {};
    return Engine::Format(format, Ext::String::StringExtension::ToCommaSeparatedStringI(value));
}

}  // namespace

void PianoOptionLabel::SetState(State state) {
    Common::IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
}

void PianoOptionLabel::SetOption(int type, std::string_view label, int value, int upgradeValue,
                                 const std::string& format) {
    if (iconLabel) {
        iconLabel->SetIcon(type);
        iconLabel->SetText(label);
    }
    ModifyOption(value, upgradeValue, format);
}

void PianoOptionLabel::ModifyOption(int value, int upgradeValue, const std::string& format) {
    SetBonus(BonusText(value, format));
    SetUpgradeBonus(BonusText(upgradeValue, format));
    UpdateAlignment();
}

void PianoOptionLabel::UpdateAlignment() {
    // Works outwards: texts, then the icon label, then the box around them, which relies on their
    // new sizes.
    Common::FitToContent(fitters);
    if (iconLabel) iconLabel->UpdateAlignment();
    Common::Realign(rectBox);
}

void PianoOptionLabel::LateEachFrame() {
    // Clears the flag as it reads it, so each enabling leads to one late alignment.
    if (std::exchange(isLayoutPending_, false)) UpdateAlignment();
}

}  // namespace Program::View::Content::PianoInventory
