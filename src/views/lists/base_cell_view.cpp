/*
 * Connects a recycled cell to its controller, which is made on first need and then kept. A refresh
 * runs the engine's own step before the controller's, and the list view is reached through the
 * list controller that the cell's controller holds.
 */
#include "views/lists/base_cell_view.h"

#include "views/lists/cell_controller.h"

namespace Program::View::Common {

BaseCellView::BaseCellView() = default;
BaseCellView::~BaseCellView() = default;

void BaseCellView::RefreshCellView() {
    ListCell::RefreshCellView();
    if (controller_) controller_->RefreshCellView();
}

void BaseCellView::RebuildStatus(const Ref<SharedStatus>& overrideStatus) {
    sharedStatus_ = SharedStatus::GetStatus(GetNode(), overrideStatus);
}

void BaseCellView::WhenCreated() {
    EnsureController();
    OnAwake();
}

BaseCellView::Controller* BaseCellView::EnsureController() {
    // WhenCreated or an earlier ToCellController may come first; the second finds the controller
    // made and keeps it.
    if (!controller_) controller_ = OnCreateController();
    return controller_.get();
}

BaseListView* BaseCellView::FindListView() const {
    return controller_ && controller_->ListController() ? &controller_->ListController()->ListView() : nullptr;
}

}  // namespace Program::View::Common
