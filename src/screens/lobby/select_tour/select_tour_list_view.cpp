/*
 * Joins a cell's press and drawing to the list: a press goes through the owning list's
 * OnSelectTour, and records reach the cell through the controller made here.
 */
#include "screens/lobby/select_tour/select_tour_list_view.h"

#include "platform/engine/controls/button.h"
#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

void SelectTourCellView::OnAwake() {
    button->clicked.Add({this, [this] { ToListView<SelectTourListView>()->OnSelectTour(*this); }});
}

std::unique_ptr<Common::BaseCellView::Controller> SelectTourCellView::OnCreateController() {
    return Common::ShowRecordsWith<SelectTourViewDatas>(*this, [this](const auto& pack, int) {
        // A missing record is shown as a default Data: locked, of the Standard type, with no
        // picture of its own.
        selectTourLabel->SetLabel(pack ? pack->labelData : SelectTourLabel::Data());
    });
}

std::unique_ptr<Common::BaseListView::Controller> SelectTourListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
