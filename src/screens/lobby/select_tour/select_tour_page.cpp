/*
 * Ties the tour page's widgets to its events and puts values into them. Events of the cover flow
 * list pass through the page under the same numbers, while the next and back buttons raise events
 * of the page's own. The list also gets its masks and its drag handler here, when the page is
 * created.
 */
#include "screens/lobby/select_tour/select_tour_page.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"
#include "platform/runtime/format.h"

namespace Program::View::Content::Lobby {

void SelectTourPage::ResetViewDatas(Shared<ViewDatas> viewDatas) {
    selectTourListView->ToController<ListView::Controller>()->ResetByViewDataReference(std::move(viewDatas));
}

void SelectTourPage::SetFocus(int index, bool anim, bool outOfFocus) {
    selectTourListView->ToScroll(index, anim, outOfFocus, /*detectFocus=*/true, /*onFocused=*/true);
}

void SelectTourPage::SetProgressionPercent(float percent) {
    // The format must be set before the percentage, as a value that comes without one is dropped
    // and not kept for later.
    if (progressionPercentFormat_.empty()) return;
    Elements::SetText(progressionPercent, Engine::Format(progressionPercentFormat_, percent));
}

void SelectTourPage::SetProgressionAmount(float amount) {
    gauge->SetFillAmount(amount);
}

void SelectTourPage::SetButtonState(ButtonState state) {
    const auto index = static_cast<size_t>(state);
    // With one text set, Select (0) shows it and Unlock (1) leaves the caption alone.
    if (index < nextButtonTexts_.size()) nextButton->SetText(nextButtonTexts_[index]);
}

void SelectTourPage::WhenCreated() {
    BaseView::WhenCreated();

    // The list's events have the values of the page's first four.
    using enum ListView::Event;
    for (const auto event : {SelectPack, Focused, OutOfFocused, DetectNextFocus}) {
        // The key is forwarded as a plain number, so a change in the order of either enum must be
        // matched in the other.
        selectTourListView->BindEvent(event, {this, [this](int key, const Value& index) { DoEvent(key, index); }});
    }
    // A drag ends a jump that is still scrolling, so the two don't both move the list.
    selectTourListView->onBeginDragListener = {this, [this] { selectTourListView->StopJumpScrolling(); }};
    selectTourListView->reflectionMask = reflectionMask;
    selectTourListView->sideMask = sideMask;

    nextButton->BindClickListener({this, [this] { DoEvent(Event::Next, SelectedIndex()); }});
    btnBack->clicked.Add({this, [this] { DoEvent(Event::Back); }});
}

}  // namespace Program::View::Content::Lobby
