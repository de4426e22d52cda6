#include "screens/tour/stage_progress_button.h"

#include "platform/engine/graphics/image.h"
#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

using Common::IndexableComponent;

void StageProgressLooks::SetState(State state) {
    state_ = state;
    for (const Ref<IndexableComponent>& looks : indexableState) looks->ForceIndex(static_cast<int>(state));
}

void StageProgressLooks::SetLayout(DiffType layout) {
    layout_ = layout;
    IndexableComponent::SetIndexIterate(indexableLayoutState, static_cast<int>(layout));
}

void StageProgressLooks::SetStageType(StageType type) {
    type_ = type;
    IndexableComponent::SetIndexIterate(indexableStageType, static_cast<int>(type));
}

void StageProgressLooks::SetStage(int number) {
    stageValue_ = number;
    Elements::SetText(basicStage, std::to_string(number));
    Elements::SetText(bossStage, std::to_string(number));
}

void StageProgressButton::SetState(State state, bool starVisibleForce) {
    StageProgressLooks::SetState(state);
    if (starVisibleForce) stars->SetVisible(true);
}

Shared<Engine::Sprite> StageProgressButton::Picture() const {
    return picture->GetSprite();
}

void StageProgressButton::SetPicture(Shared<Engine::Sprite> sprite) {
    picture->SetSprite(std::move(sprite));
}

void StageProgressButton::SetClearedCoverWidth(float width) {
    clearedCover->SetWidth(width);
}

void StageProgressButton::SetIsFirstStage(bool first) {
    SetClearedCoverWidth(first ? firstClearedCoverWidth : prevFirstClearedCoverWidth);
}

void StageProgressButton::SetIsLastStageCleared(bool last) {
    clearedCircle->SetVisible(last);
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
