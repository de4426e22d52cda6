#include "screens/tour/stage_progress_list_view.h"

#include "toolkit/graphics/soft_mask.h"
#include "views/lists/scroller/rolvane_scroll_visible.h"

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
    using Visible = RolvaneUI::RolvaneScroller::Ext::RolvaneScrollVisible;

    const Shared<TourPageViewDatas> stages = Stages();
    if (!stages) return;

    const int selected = stages->SelectedIndex();
    const float size = selectedStage->FXSize().x;
    const auto left = static_cast<float>(scroller->padding.left);
    const auto right = static_cast<float>(scroller->padding.right);
    const auto jump = [&](float viewOffset, float widths) {
        const auto curve = animTime > 0 ? Engine::JumpCurve::Linear : Engine::JumpCurve::Immediate;
        scroller->JumpTo(selected, {viewOffset, widths, false, curve, animTime, {}});
    };

    switch (Visible::Check(scroller, selected, size, left, right, -size / 2)) {
        case Visible::State::IntersectedLowerBound:
        case Visible::State::OutOfLowerBound: jump(0, static_cast<float>(1 - startCellEmptySpaceOffset)); break;
        case Visible::State::IntersectedUpperBound:
        case Visible::State::OutOfUpperBound: {
            const float marginForLast = selected == stages->Count() - 1 ? right / size - 1 : 0;
            jump(1, static_cast<float>(endCellEmptySpaceOffset) + marginForLast);
            break;
        }
        case Visible::State::Included:
        case Visible::State::Unknown: break;
    }
}

std::unique_ptr<Common::BaseListView::Controller> StageProgressListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
