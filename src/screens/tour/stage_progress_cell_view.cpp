#include "screens/tour/stage_progress_cell_view.h"

#include "platform/engine/controls/button.h"
#include "screens/tour/stage_progress_list_view.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

class StageProgressCellView::Controller : public GenericController<TourPageViewDatas, TourPageViewData> {
public:
    using GenericController::GenericController;

    void UpdateView(int, const Shared<TourPageViewData>& stage, int dataIndex, int) override {
        StageProgressCellView& cell = *ToCellView<StageProgressCellView>();
        cell.view->SetVisible(stage != nullptr);
        if (stage) Fill(*cell.view, *stage);
        cell.UpdateSelection(dataIndex);
    }

private:
    using State = StageProgressButton::State;
    using StageType = StageProgressButton::StageType;

    void Fill(StageProgressButton& button, const TourPageViewData& stage) const {
        const bool beckons = stage.progressState == State::Cleared && stage.isLastChallange;
        const bool showsStars = ShowsStars(stage);

        button.SetPicture(stage.small);
        button.SetStage(stage.stage);
        button.SetState(beckons ? State::Challenge : stage.progressState, showsStars);
        button.SetLayout(stage.diffucultType);
        button.SetStageType(stage.hasPianoReward ? StageType::Boss : StageType::Basic);
        button.SetCollectedStar(showsStars ? stage.musicViewData.star : 0);
        button.SetIsLastStageCleared(stage.isLastChallange);
    }

    bool ShowsStars(const TourPageViewData& stage) const {
        if (stage.progressState != State::Locked) {
            return stage.progressState == State::Challenge || stage.progressState == State::Cleared;
        }
        const Shared<TourPageViewDatas>& stages = ToGenericListController()->ViewDatasReference();
        return stage.cellState == TourCellView::State::Cleared || stage.index < stages->LastClearedIndex();
    }
};

bool StageProgressCellView::IsSelected() const {
    const auto list = ToListView<StageProgressListView>();
    return list && list->selectedStage->Selected() == this;
}

void StageProgressCellView::UpdateSelection(int index) {
    const auto list = ToListView<StageProgressListView>();
    if (!list || !list->Stages()) return;

    if (index == list->Stages()->SelectedIndex()) {
        list->selectedStage->Select(this);
    } else if (IsSelected()) {
        list->selectedStage->Select(nullptr);
    }
}

void StageProgressCellView::OnAwake() {
    view->Button()->clicked.Add({this, [this] { onClick(); }});
}

std::unique_ptr<Common::BaseCellView::Controller> StageProgressCellView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void StageProgressSelection::Select(Ref<StageProgressCellView> target) {
    selected_ = std::move(target);
    SetVisible(static_cast<bool>(selected_));
    if (!selected_) return;

    const StageProgressButton& button = *selected_->view;
    Common::SeatOn(GetNode(), button.GetNode());

    SetStage(button.Stage());
    SetState(button.GetState());
    SetLayout(button.GetLayout());
    SetStageType(button.GetStageType());
}

Engine::Vec2 StageProgressSelection::FXSize() const {
    return fx->Size();
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
