/*
 * Fits a row of icons and its background to a piano's options. SetThumbs fills each slot and then
 * has the box's active elements counted, so the element states in the box are what link the icons
 * to the choice of background.
 */
#include "screens/piano/piano_option_thumbler.h"

#include "screens/piano/piano_view_data.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/layout/rect_box.h"
#include "views/base/elements.h"

namespace Program::View::Content::PianoInventory {

void PianoOptionThumbler::SetThumbs(const PianoViewData& piano) {
    for (int index = 0; index < GetThumbCount(); ++index) {
        const Shared<PianoViewData::Option> option = piano.Item(index);
        // A slot past the last option gets null, and so turns inactive with icon 0.
        SetThumb(index, option ? option->type : 0, option != nullptr);
    }
    UpdateLayout();
}

void PianoOptionThumbler::SetThumb(int index, int type, bool active) {
    rectBox->SetElemState(index, active);
    Elements::At(icons, index)->SetIndex(type);
    UpdateAlignment();
}

void PianoOptionThumbler::UpdateLayout() {
    int active = 0;
    for (int index = 0; index < rectBox->ElementsCount(); ++index) active += rectBox->GetElemState(index);

    // Three active icons give index 1; any other count, even 0 or 1, gives index 0.
    SetBackground(static_cast<int>(active == 3 ? OptionCount::Three : OptionCount::Two));
    UpdateAlignment();
}

void PianoOptionThumbler::SetBackground(int index) {
    if (background) background->SetIndex(index);
}

}  // namespace Program::View::Content::PianoInventory
