#pragma once

#include "views/lists/base_list_view.h"

namespace Program::View::Common {

/// Runs and stops a list's focus jumps. They are meant for lists with one record to a cell.
class BaseListView::JumpTask {
public:
    /// A jump's target, kept between the list's ends. It takes all cells to be as long as the target.
    class JumpData {
    public:
        JumpData(BaseListView& listView, int dataIndex, float scrollerOffsetDefault, float cellOffsetDefault);

        int ResultIndex() const { return resultIndex_; }
        float ScrollerOffset() const { return scrollerOffset_; }
        float CellOffset() const { return cellOffset_; }
        /// The scroll position that the jump will reach.
        float NewPosition() const { return newPosition_; }

    private:
        int resultIndex_;
        float scrollerOffset_, cellOffset_;
        float newPosition_ = 0;
    };

    explicit JumpTask(Ref<BaseListView> listView = {}) : listView_(std::move(listView)) {}

    void SetFocus(int index, FocusJump jump);
    void StopJumpScrolling();

private:
    Ref<BaseListView> listView_;
    Engine::Task jumpingTask_;
};

}  // namespace Program::View::Common
