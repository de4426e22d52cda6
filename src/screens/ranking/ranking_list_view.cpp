/*
 * Connects ranking rows to their cells, passes on clicks and drags, and tells when the list is
 * pulled past an end. The drag relay sits on the scroller's node and calls the listeners held by
 * the list.
 */
#include "screens/ranking/ranking_list_view.h"

#include "platform/engine/input/pointer_listeners.h"
#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::Ranking {

namespace {

/// Drags are told only to the scroller's own node; this passes them on.
class DragRelay : public Engine::Component, public Engine::DragListener {
public:
    Ref<RankingListView> list;

    void WhenDragBegins(const Engine::PointerEvent&) override { list->OnBeginDragListener()(); }
    void WhenDragEnds(const Engine::PointerEvent&) override { list->OnEndDragListener()(); }
};

}  // namespace

void RankingCellView::OnAwake() {
    // onClick_ is read at the click, so SetOnClick may still change it after this binding.
    label->BindEventListener({this, [this] { onClick_(); }});
}

std::unique_ptr<Common::BaseCellView::Controller> RankingCellView::OnCreateController() {
    return Common::ShowRecordsWith<RankingViewDatas>(*this, [this](const auto& row, int) { label->SetLabel(row); });
}

int RankingListView::CheckOverEdge() const {
    const float position = scroller->Position();
    // With a scroll length of 500 and distances of 82, a position of 582 gives 1 and -82 gives -1.
    if (scroller->ScrollLength() <= position - updateRequestDistanceDown) return 1;
    return position + updateRequestDistanceUp <= 0 ? -1 : 0;
}

void RankingListView::WhenCreated() {
    BaseListView::WhenCreated();
    scroller->GetNode().Add<DragRelay>().list = this;
}

std::unique_ptr<Common::BaseListView::Controller> RankingListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::Ranking
