#include "screens/tour/tour_cell_view.h"

#include "screens/tour/tour_scroll_view.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

using Common::IndexableComponent;

class TourCellView::Controller : public GenericController<TourPageViewDatas, TourPageViewData> {
public:
    using GenericController::GenericController;

    void UpdateView(int, const Shared<TourPageViewData>& stage, int, int) override {
        if (!stage) return;

        TourCellView& card = *ToCellView<TourCellView>();
        const TourMusicViewData& music = stage->musicViewData;
        card.SetDifficult({stage->diffucultType, music.difficult, music.unknown});
        card.conditions->SetConditions(stage);
        card.rewards->SetRewards(stage);

        card.composerInfo->SetPicture(stage->large);
        card.composerInfo->SetComposerName(stage->name);
        card.composerInfo->SetComposerStatPoint(stage->statPoint);
        card.composerInfo->SetTitle(music.title);

        card.SetState(stage->cellState);
        card.SetLockedType(stage->lockedType);
        card.SetCollectedStar(stage->cellState == State::Cleared ? music.star : 0);

        const auto list = ToGenericListController();
        const Shared<TourPageViewDatas> stages = list ? list->ViewDatasReference() : nullptr;
        card.SetUnlockCondition(stages ? stages->UnlockCondString() : "");
    }
};

void TourCellView::SetState(State state) {
    state_ = state;
    IndexableComponent::SetIndexIterate(indexableState, static_cast<int>(state));
    button->SetInteractable(state != State::Locked);

    const bool cleared = state == State::Cleared;
    conditions->SetState(cleared ? TourConditionHolder::State::Completed : TourConditionHolder::State::Available);
    rewards->SetState(cleared ? TourRewardHolder::State::Completed : TourRewardHolder::State::Available);
}

void TourCellView::SetDifficult(const Common::DifficultLabel::Data& data) {
    difficultType_ = data.difficultType;
    IndexableComponent::SetIndexIterate(indexableDifficult, static_cast<int>(difficultType_));
    composerInfo->SetDifficult(data);
}

void TourCellView::SetLockedType(LockedType type) {
    IndexableComponent::SetIndexIterate(locked, static_cast<int>(type));
    if (lockedDifficultLabel) lockedDifficultLabel->SetType(difficultType_);
}

int TourCellView::GetRewardCount() const {
    return rewards->GetRewardCount();
}

void TourCellView::OnAwake() {
    button->BindClickListener({this, [this] { onClick(*this); }});
    composerInfo->OnClickComposerInfo({this, &TourCellView::OnClickComposerInfo});
}

std::unique_ptr<Common::BaseCellView::Controller> TourCellView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void TourCellView::OnClickComposerInfo() {
    if (const auto list = ToListView<TourScrollView>()) list->DoEvent(TourScrollView::Event::ComposerStat, dataIndex);
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
