/*
 * Runs a row of tabs whose lock and selection both affect whether they can be pressed. A click
 * only reports the tab's index to the holder's listener; the looks change when SetSelectedCategory
 * is called.
 */
#include "screens/labels/play_category.h"

#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"

namespace Program::View::Common {

void PlayCategoryButton::SetState(State value) {
    state = value;
    IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(value));
    SetInteractable(value == State::Unlocked);
}

void PlayCategoryButton::SetActivate(Activate value) {
    // A locked tab keeps its earlier activation and looks, even if the holder selects its index.
    if (state == State::Locked) return;

    activate_ = value;
    SetInteractable(value != Activate::On);
    IndexableComponent::SetIndexIterate(indexableActivates, static_cast<int>(value));
}

Ref<PlayCategoryButton> PlayCategoryHolder::Item(int index) const {
    return Elements::At(categories, index);
}

void PlayCategoryHolder::SetSelectedCategory(int index) {
    using Activate = PlayCategoryButton::Activate;

    // An index outside the row, such as -1, is stored too and switches off every unlocked tab.
    selectedCategory_ = index;
    for (int each = 0; each < CategoryCount(); ++each) {
        categories[each]->SetActivate(each == index ? Activate::On : Activate::Off);
    }
}

void PlayCategoryHolder::WhenCreated() {
    for (int index = 0; index < CategoryCount(); ++index) {
        // The index is captured by value because the loop has ended by the time of a click. The
        // listener is looked up at the click, so the owner may set it later.
        categories[index]->BindClickListener({this, [this, index] { onClickCategoryListener(index); }});
    }
}

}  // namespace Program::View::Common
