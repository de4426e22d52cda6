#include "views/lists/paging/base_page_list_view.h"

#include <algorithm>
#include <utility>

#include "toolkit/input/drag_snap.h"
#include "toolkit/layout/responsive_area_resizer.h"
#include "views/lists/jump_task.h"
#include "views/lists/paging/page_turn.h"

namespace Program::View::Common {

void BasePageListView::ToScroll(int index, bool animate) {
    StopScroll();
    if (!scroller) return;

    index = std::clamp(index, 0, std::max(0, scroller->CellCount() - 1));
    nextPageIndex_ = index;
    Jump(index, animate, Report::BeginAndEnd);

    prevPageIndex_ = nextPageIndex_ = -1;
    selectedIndex_ = index;
}

void BasePageListView::BeginScroll(int index) {
    keepToScrollIndex_ = index;
    onBeginToScroll(index);
    if (index != selectedIndex_) OnChangedPageOverride(index);
}

void BasePageListView::EndScroll() {
    isScrolling_ = false;
    scrollAnimate_ = {};
    onEndToScroll(std::exchange(keepToScrollIndex_, -1));
}

void BasePageListView::OnResetViewDataOverride() {
    if (resizerElement) {
        pageDragSnap->SetFastSwipeThresholdDistance(baseThresholdDistance_ * resizerElement->GetContentScale());
    }
    StandOnSelectedPage();
}

void BasePageListView::WhenCreated() {
    BaseListView::WhenCreated();

    pageDragSnap->RegistStartDragListener({this, &BasePageListView::OnStartDrag});
    pageDragSnap->RegistEndDragListener({this, &BasePageListView::OnEndDrag});
    baseThresholdDistance_ = pageDragSnap->FastSwipeThresholdDistance();
}

void BasePageListView::WhenPaused(bool) {
    StandOnSelectedPage();
}

int BasePageListView::NearestPageIndex() const {
    // A loop counts its pages from its middle copy.
    const float origin = scroller->loops ? scroller->PositionOf(0) - scroller->padding.Leading(scroller->direction) : 0;
    return NearestPage(scroller->Position() - origin, pageDragSnap->ItemSize());
}

void BasePageListView::OnStartDrag() {
    prevPageIndex_ = NearestPageIndex();
}

void BasePageListView::OnEndDrag(int dir) {
    int page = PageAfterDrag(prevPageIndex_, NearestPageIndex(), dir);
    if (scroller->loops) {
        const int count = scroller->CellCount();
        page = count > 0 ? page % count : 0;
    }
    ToScroll(page, true);
}

void BasePageListView::TurnBy(int pages) {
    if (!scroller->IsScrolling() && !scroller->IsJumping()) ToScroll(NearestPageIndex() + pages, true);
}

void BasePageListView::StopScroll() {
    if (!std::exchange(scrollAnimate_, {}) || !scroller) return;

    scroller->StopJump();
    EndScroll();
}

void BasePageListView::StandOnSelectedPage() {
    StopScroll();
    if (scroller) Jump(selectedIndex_, false, Report::Nothing);
}

void BasePageListView::Jump(int index, bool animate, Report report) {
    const bool reports = report == Report::BeginAndEnd;
    Engine::Task task;

    isScrolling_ = true;
    try {
        if (reports) BeginScroll(index);

        if (IsActiveAndEnabled()) {
            const JumpTask::JumpData target(*this, index, scrollOffset, cellOffset);
            task = scroller->JumpTo(target.ResultIndex(),
                                    {.viewOffset = target.ScrollerOffset(),
                                     .cellOffset = target.CellOffset(),
                                     .curve = animate ? Engine::JumpCurve::Linear : Engine::JumpCurve::Immediate,
                                     .seconds = animate ? tweenTime : 0,
                                     .done = reports ? Action(this, &BasePageListView::EndScroll) : Action()});
        }
    } catch (...) {
        isScrolling_ = false;
        throw;
    }

    // A listener of a jump that ended at once may have started the next.
    if (task) scrollAnimate_ = task;
    isScrolling_ = static_cast<bool>(scrollAnimate_);
}

}  // namespace Program::View::Common
