/*
 * Joins the list, the category tabs and the sort button into one view. Their clicks come out as
 * this view's own events, each with an index, and the list gets its effect clock and drag handler
 * from here.
 */
#include "screens/piano/piano_inventory_view.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/button.h"

namespace Program::View::Content::PianoInventory {

float PianoInventoryView::GetPianoAlphaProgress() const {
    return pianoAlphaUnif->DefaultState()->NormalizedTime();
}

void PianoInventoryView::ResetViewDatas(Shared<PianoViewDatas> pianos) {
    listView->ToController<PianoListView::Controller>()->ResetByViewDataReference(std::move(pianos));
}

void PianoInventoryView::Refresh() {
    listView->Refresh();
    UpdateLayout();
}

void PianoInventoryView::SetFocus(int index, bool anim) {
    // Without animation the time is 0, so the list goes straight to the card.
    listView->SetFocusAt(index, {.scrollerOffset = 0.5f, .cellOffset = -0.06f, .animTime = anim ? 1.0f : 0.0f});
}

void PianoInventoryView::WhenCreated() {
    BaseView::WhenCreated();

    // Drops the child's own event number and passes on only the index, under this view's event.
    const auto raise = [this](Event event) -> EventHandler {
        return {this, [this, event](int, const Value& index) { DoEvent(event, index); }};
    };
    listView->BindEvent(PianoListView::Event::Click, raise(Event::Piano));
    categoryView->BindEvent(PianoCategoryView::Event::Click, raise(Event::Category));
    sortButton->Button()->clicked.Add({this, [this] { DoEvent(Event::Sort, sortButton->OnClick()); }});

    listView->getPianoAlphaProgress = {this, [this] { return GetPianoAlphaProgress(); }};
    // A drag by the user takes over from a jump that is still scrolling.
    listView->onBeginDragListener = {this, &PianoInventoryView::StopJumpScrolling};
}

}  // namespace Program::View::Content::PianoInventory
