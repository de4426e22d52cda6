#include "screens/tour/tour_condition_holder.h"

#include "screens/tour/tour_page_view_data.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/layout/rect_box.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

using Common::IndexableComponent;

void TourConditionObject::SetCondition(std::string_view text, Operator operatorType, std::string_view resultCondition,
                                       bool isCleared) {
    SetOperator(operatorType);
    SetCondition(text);
    SetResultCondition(resultCondition);
    SetIsCleared(isCleared);
}

void TourConditionObject::SetCondition(std::string_view text) {
    Elements::SetText(condition, text);
    UpdateAlignment();
}

void TourConditionObject::SetOperator(Operator operatorType) {
    if (operatorType != Operator::Greater && operatorType != Operator::Less) operatorType = Operator::Equal;
    IndexableComponent::SetIndexIterate(indexableOperator, static_cast<int>(operatorType));
    UpdateAlignment();
}

void TourConditionObject::SetResultCondition(std::string_view text) {
    if (!currentMax) return;

    currentMax->SetSlashOrNone(text.empty() ? " " : "");
    currentMax->SetMax(text);
}

void TourConditionObject::SetIsCleared(bool cleared) {
    IndexableComponent::SetIndexIterate(indexableCheck, cleared ? 1 : 0);
}

void TourConditionObject::SetSlash(std::string_view slash) {
    if (currentMax) currentMax->SetSlashOrNone(slash);
}

void TourConditionObject::SetCurrentMaxZero() {
    if (currentMax) currentMax->SetZero();
}

void TourConditionObject::LateEachFrame() {
    AlignIfDue();
    onAlignment_ = false;
}

void TourConditionObject::AlignIfDue() {
    if (!onAlignment_) return;

    Common::FitToContent(fitters);
    Common::Realign(rectBox);
    if (currentMax) currentMax->UpdateAlignment();
}

void TourConditionHolder::SetState(State state) {
    state_ = state;
    IndexableComponent::SetIndexIterate(indexableState, static_cast<int>(state));

    for (const Ref<TourConditionObject>& row : objects) {
        if (row->RectBox()) row->RectBox()->SetElemState(0, state == State::Completed);
        row->UpdateAlignment();
    }
}

void TourConditionHolder::SetCondition(int index, std::string_view condition,
                                       TourConditionObject::Operator operatorType, std::string_view resultCondition,
                                       bool isCleared, bool active) {
    const Ref<TourConditionObject> row = Elements::At(objects, index);
    if (active) {
        row->SetSlash(slash_);
        row->SetCondition(condition, operatorType, resultCondition, isCleared);
    }
    row->SetVisible(active);
}

void TourConditionHolder::SetConditions(const Shared<TourPageViewData>& stage) {
    if (!stage) return;

    SetState(stage->cellState == TourCellView::State::Cleared ? State::Completed : State::Available);
    for (int index = 0; index < GetConditionCount(); ++index) {
        if (const TourPageViewData::Mission* mission = stage->GetMission(index)) {
            SetCondition(index, mission->condition, mission->operatorType, mission->resultCondition, mission->isCleared,
                         true);
        } else {
            objects[index]->SetVisible(false);
        }
    }
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
