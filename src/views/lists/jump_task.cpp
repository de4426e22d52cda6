/*
 * Turns a request to focus an item into one scroller jump and keeps its task so that it can be
 * stopped. SetFocus ends the jump in progress, takes the padding cells off the index and, if
 * useJumpData is set, lets JumpData hold the target within the list's ends before JumpTo runs.
 */
#include "views/lists/jump_task.h"

#include <algorithm>
#include <utility>

#include "views/lists/list_controller.h"

namespace Program::View::Common {

BaseListView::JumpTask::JumpData::JumpData(BaseListView& listView, int dataIndex, float scrollerOffsetDefault,
                                           float cellOffsetDefault)
    : resultIndex_(dataIndex), scrollerOffset_(scrollerOffsetDefault), cellOffset_(cellOffsetDefault) {
    Engine::ListScroller& scroller = *listView.scroller;
    Controller& controller = listView.RequireController();
    const Engine::Axis axis = scroller.direction;

    const float view = listView.GetRectTransform().Size()[Engine::Index(axis)];
    const auto shareOfView = [view](float length) { return view > 0 ? length / view : 0; };
    const float lead = scroller.padding.Leading(axis);
    const float scroll = listView.GetScrollSize();

    const Engine::Vec2 cellPivot = listView.cellViewPrefab->Prototype().GetRectTransform().Pivot();
    // A vertical pivot counts from the bottom but positions grow downwards, so it is turned over.
    const float pivot = axis == Engine::Axis::Vertical ? 1 - cellPivot.y : cellPivot.x;
    const float size = controller.GetCellViewSize(scroller, dataIndex);
    // With a lead of 10, cells of 100, a spacing of 20, index 3, a pivot of 0.5 and no cell
    // offset, this is 10 + 360 + 50 = 420. If the place is 200, the new position is 220, provided
    // the list can scroll further than that.
    const float point = lead + (size + scroller.spacing) * dataIndex + pivot * size + cellOffsetDefault * size;
    const float place = view * scrollerOffsetDefault;

    // Beyond the furthest scroll, the last record's far edge is aimed at the viewport's end, less
    // the trailing padding.
    if (point >= place + scroll) {
        resultIndex_ = std::max(0, controller.GetViewDataCount() - 1);
        scrollerOffset_ = 1 - shareOfView(scroller.padding.Trailing(axis));
        cellOffset_ = 1;
        newPosition_ = scroll;
    } else if (point <= place) {
        resultIndex_ = 0;
        scrollerOffset_ = shareOfView(lead);
        cellOffset_ = 0;
    } else {
        newPosition_ = point - place;
    }
}

void BaseListView::JumpTask::SetFocus(int index, FocusJump jump) {
    Engine::ListScroller& scroller = *listView_->scroller;
    // An empty list returns before anything is stopped, and jumpComplete is not called.
    if (scroller.CellCount() == 0) return;

    StopJumpScrolling();
    // With a padding count of 2, index 5 becomes 3, while 2 and below become 0.
    int target = std::max(index, listView_->paddingCount) - listView_->paddingCount;

    if (jump.useJumpData) {
        const JumpData clamped(*listView_, target, jump.scrollerOffset, jump.cellOffset);
        if (!jump.forceScroll && clamped.NewPosition() == scroller.Position()) {
            jump.jumpComplete();
            return;
        }
        target = clamped.ResultIndex();
        jump.scrollerOffset = clamped.ScrollerOffset();
        jump.cellOffset = clamped.CellOffset();
    }

    const Engine::Task task =
        scroller.JumpTo(target, {.viewOffset = jump.scrollerOffset,
                                 .cellOffset = jump.cellOffset,
                                 .countsSpacing = true,
                                 .curve = jump.animTime > 0 ? jump.tweenType : Engine::JumpCurve::Immediate,
                                 .seconds = std::max(jump.animTime, 0.0f),
                                 .done = std::move(jump.jumpComplete)});
    if (task) jumpingTask_ = task;
}

void BaseListView::JumpTask::StopJumpScrolling() {
    if (std::exchange(jumpingTask_, {}).IsRunning()) listView_->scroller->StopJump();
}

}  // namespace Program::View::Common
