/*
 * Shows a row of passes, each cell holding a normal and a VIP card of which at most one is
 * visible. The controller picks the card from the data and fills it. A click travels from the card
 * to the cell and on to the list, which raises its event with the cell's index.
 */
#include "screens/shop/passes/tour_pass_list_view.h"

#include "platform/engine/controls/scroll_view.h"

namespace Program::View::Content::Shop::TourPass {

class TourPassCellView::Controller : public GenericController<TourPassViewDatas, TourPassViewData> {
public:
    using GenericController::GenericController;

    void UpdateView(int, const Shared<TourPassViewData>& data, int, int) override {
        // Null data returns before SetPassType, so the cell keeps the card it had.
        if (!data) return;

        TourPassCellView& cell = *ToCellView<TourPassCellView>();
        if (data->passType == TourPassViewData::PassType::VIP) {
            cell.SetPassType(PassType::VIP);
            if (cell.vipPass) cell.vipPass->SetPass(*data);
        } else if (data->passType == TourPassViewData::PassType::Normal) {
            cell.SetPassType(PassType::Normal);
            if (cell.normalPass) cell.normalPass->SetPass(*data);
        } else {
            // Reached only by a value outside the two enumerators; it hides both cards.
            cell.SetPassType(PassType::None);
        }
    }
};

void TourPassCellView::OnAwake() {
    if (normalPass) normalPass->onClick = {this, &TourPassCellView::OnClickTourPassButton};
    if (vipPass) vipPass->onClick = {this, &TourPassCellView::OnClickTourPassButton};
}

void TourPassCellView::SetPassType(PassType type) {
    passType_ = type;
    if (normalPass) normalPass->SetVisible(type == PassType::Normal);
    if (vipPass) vipPass->SetVisible(type == PassType::VIP);
}

std::unique_ptr<Common::BaseCellView::Controller> TourPassCellView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

Ref<Common::BaseCellView> TourPassListView::Controller::TakeCell(Engine::ListScroller& scroller, int dataIndex) {
    const auto cell = TemplateController::TakeCell(scroller, dataIndex);
    // Set each time a cell is taken. Assigning replaces the earlier handler, so a cell taken twice
    // still reports a click once.
    cell.As<TourPassCellView>()->onClick = {ToListView<TourPassListView>(), &TourPassListView::OnClick};
    return cell;
}

void TourPassListView::OnClick(const TourPassCellView& cell) {
    // The name has to begin with the index in digits, as "12" gives 12; std::stoi throws on a name
    // without a number.
    DoEvent(Event::Click, std::stoi(cell.Name()));
}

void TourPassListView::PullAway(Engine::ScrollView& scroll) {
    // Normalized positions inside the content run from 0 to 1, so -3 lies well beyond its edge on
    // both axes.
    scroll.SetNormalizedPosition({-3, -3});
}

std::unique_ptr<Common::BaseListView::Controller> TourPassListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::Shop::TourPass
