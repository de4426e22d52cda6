#include "screens/tour/stage_progress_list_view.h"

#include "toolkit/graphics/soft_mask.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

float StageProgressListView::Controller::GetCellViewSize(Engine::ListScroller&, int) {
    return ToListView<StageProgressListView>()->selectedStage->FXSize().x;
}

Ref<Common::BaseCellView> StageProgressListView::Controller::TakeCell(Engine::ListScroller& source, int dataIndex) {
    const auto list = ToListView<StageProgressListView>();
    const auto cell = TemplateController::TakeCell(source, dataIndex).As<StageProgressCellView>();
    cell->onClick = {list, [list, dataIndex] { list->DoEvent(Event::Select, dataIndex); }};
    cell->view->SetIsFirstStage(dataIndex == 0);

    list->mask->AddElements(cell->maskElems);
    list->mask->UpdateMaterials();
    list->touchLocks.BringToFront();
    return cell;
}

void StageProgressListView::Controller::OnResetViewData() {
    if (!std::exchange(isFirst_, false)) return;

    const auto list = ToListView<StageProgressListView>();
    list->mask->AddElements(list->maskElems);
    list->mask->UpdateMaterials();
}

Shared<TourPageViewDatas> StageProgressListView::Stages() const {
    const auto controller = ToController<Controller>();
    return controller ? controller->ViewDatasReference() : nullptr;
}

void StageProgressListView::ResetSelectedPosition(float animTime) {
    if (const auto stages = Stages()) BringIntoView(stages->SelectedIndex(), selectedStage->FXSize().x, animTime);
}

std::unique_ptr<Common::BaseListView::Controller> StageProgressListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
