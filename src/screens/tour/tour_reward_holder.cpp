/*
 * Fills a panel of reward rows from one stage. SetRewards picks the panel's look from the stage's
 * state, then passes every row to SetReward, which switches the row on or off, fills it and
 * realigns the panel. The row itself chooses between a currency icon and a piano picture.
 */
#include "screens/tour/tour_reward_holder.h"

#include "screens/tour/tour_page_view_data.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/layout/rect_box.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

void TourRewardObject::SetRewardType(RewardType type, const Shared<Common::PianoObject::Path>& pianoPath) {
    using Icon = Common::RewardObject::Icon;

    // A piano gives None here, which clears a currency icon left from an earlier stage.
    rewardObject->SetIcon(type == RewardType::Gold ? Icon::Gold : type == RewardType::Jewel ? Icon::Jewel : Icon::None);

    const bool showsPiano = type == RewardType::Piano && pianoPath;
    pianoObject->SetVisible(showsPiano);
    if (showsPiano) pianoObject->SetPianoIconAsync(pianoPath);
}

void TourRewardHolder::SetState(State state) {
    state_ = state;
    Common::IndexableComponent::SetIndexIterate(indexableState, static_cast<int>(state));
}

void TourRewardHolder::SetReward(int index, TourRewardObject::RewardType type, std::string_view text,
                                 const Shared<Common::PianoObject::Path>& pianoPath, bool active) {
    rectBox->SetElemState(index, active);
    if (active) {
        const Ref<TourRewardObject> row = Elements::At(objects, index);
        row->SetRewardType(type, pianoPath);
        row->SetText(text);
    }
    UpdateAlignment();
}

void TourRewardHolder::SetRewards(const Shared<TourPageViewData>& stage) {
    if (!stage) return;

    SetState(stage->cellState == TourCellView::State::Cleared ? State::Completed : State::Available);
    // Walks the rows, not the rewards: with three rows and two rewards, row 2 gets null and is
    // switched off, while a fourth reward would be left out.
    for (int index = 0; index < GetRewardCount(); ++index) {
        if (const TourPageViewData::Reward* reward = stage->GetReward(index)) {
            SetReward(index, reward->type, reward->value, reward->pianoIconPath, true);
        } else {
            SetReward(index, TourRewardObject::RewardType::None, {}, nullptr, false);
        }
    }
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
