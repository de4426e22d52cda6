/*
 * Runs the tabs of the piano inventory, raising Click with a tab's index and showing owned counts
 * on each. A press doesn't change the selection here; that takes a call to SetSelectedCategory.
 */
#include "screens/piano/piano_category_view.h"

#include "platform/engine/controls/button.h"

namespace Program::View::Content::PianoInventory {

void PianoCategoryButton::SetCurrentMaxGauge(int current, int max) {
    // 3 of 12 fills 0.25. A maximum of 0 is divided as 1, so 0 of 0 gives an empty bar.
    gauge->SetFillAmount(static_cast<float>(current) / static_cast<float>(max == 0 ? 1 : max));
    currentMax->SetCurrent(std::to_string(current));
    currentMax->SetMax(std::to_string(max));
}

void PianoCategoryView::WhenCreated() {
    BaseView::WhenCreated();
    for (int index = 0; index < std::ssize(categories); ++index) {
        // The index is captured by value, so each handler keeps its own tab's number after the
        // loop moves on.
        categories[index]->Button()->clicked.Add({this, [this, index] { DoEvent(Event::Click, index); }});
    }
}

void PianoCategoryView::SetCategories(std::span<const std::string> names) {
    // Stops at the shorter of the two; tabs without a name keep their text.
    for (size_t i = 0; i < categories.size() && i < names.size(); ++i) categories[i]->SetText(names[i]);
}

void PianoCategoryView::SetSelectedCategory(int index) {
    for (int i = 0; i < std::ssize(categories); ++i) categories[i]->SetOn(i == index);
}

void PianoCategoryView::SetCategoryInfo(int category, int current, int max, bool active) {
    // An index outside the tabs makes at() throw std::out_of_range.
    PianoCategoryButton& tab = *categories.at(category);
    tab.SetVisible(active);
    if (active) tab.SetCurrentMaxGauge(current, max);
}

}  // namespace Program::View::Content::PianoInventory
