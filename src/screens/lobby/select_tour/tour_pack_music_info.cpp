/*
 * Shows the pieces of a pack as rows, each cell's controller handing its record to a label with
 * two texts.
 */
#include "screens/lobby/select_tour/tour_pack_music_info.h"

#include "views/base/elements.h"
#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

void TourPackMusicInfoLabel::SetLabel(const Shared<TourPackMusicInfoViewData>& data) {
    // Both branches become a temporary std::string, which lives until the call is over, so a view
    // of it stays valid during SetText.
    Elements::SetText(composerName, data ? data->composerName : "");
    Elements::SetText(musicName, data ? data->musicName : "");
}

std::unique_ptr<Common::BaseCellView::Controller> TourPackMusicInfoCellView::OnCreateController() {
    return Common::ShowRecordsWith<TourPackMusicInfoViewDatas>(
        *this, [this](const auto& record, int) { label->SetLabel(record); });
}

std::unique_ptr<Common::BaseListView::Controller> TourPackMusicInfoListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
