#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/tour/stage_progress_button.h"
#include "screens/tour/tour_cell_view.h"
#include "screens/tour/tour_condition_holder.h"
#include "screens/tour/tour_reward_holder.h"
#include "toolkit/components/entry_at.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

struct TourMusicViewData {
    std::string title;
    uint32_t difficult = 0;
    bool unknown = false;  ///< The level shows as "?".
    uint32_t star = 0;
    int score = 0;
};

/// One stage of a pack, for its card and for its button in the progress strip.
struct TourPageViewData {
    struct Mission {
        std::string condition = {};
        TourConditionObject::Operator operatorType = TourConditionObject::Operator::Equal;
        std::string resultCondition = {};  ///< What the condition is measured against.
        bool isCleared = false;
    };

    struct Reward {
        TourRewardObject::RewardType type = TourRewardObject::RewardType::None;
        Shared<Common::PianoObject::Path> pianoIconPath = {};
        std::string value = {};
    };

    int index = 0;
    TourCellView::State cellState = TourCellView::State::Locked;
    StageProgressButton::State progressState = StageProgressButton::State::Locked;
    bool isLastChallange = false;  ///< The last stage that the player may challenge.
    TourCellView::LockedType lockedType = TourCellView::LockedType::First;
    int stage = 0;
    Common::DifficultLabel::DiffType diffucultType = Common::DifficultLabel::DiffType::Easy;
    bool hasPianoReward = false;
    Shared<Engine::Sprite> large, small;  ///< Of the composer, as is the name.
    std::string name;
    std::optional<int> speed, fade;  ///< What the mission fixes; not drawn.
    TourMusicViewData musicViewData;
    uint32_t statPoint = 0;
    std::vector<Mission> missions;
    std::vector<Reward> rewards;

    int GetMissionsCount() const { return Ext::Quelt3D::CountOf(missions); }
    void ClearMissions() { missions.clear(); }
    void AppendMissions(Mission mission) { missions.push_back(std::move(mission)); }
    /// Null outside the list, as is GetReward.
    const Mission* GetMission(int at) const { return Ext::Quelt3D::HasEntry(missions, at) ? &missions[at] : nullptr; }

    int GetRewardCount() const { return Ext::Quelt3D::CountOf(rewards); }
    void ClearRewards() { rewards.clear(); }
    void AppendRewards(Reward reward) { rewards.push_back(std::move(reward)); }
    const Reward* GetReward(int at) const { return Ext::Quelt3D::HasEntry(rewards, at) ? &rewards[at] : nullptr; }
};

/// The stages of a pack at one difficulty. The cards and the strip share one, and so its selection.
class TourPageViewDatas : public Common::ViewDatas<TourPageViewData> {
public:
    using ViewDatas::ViewDatas;

    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index) { selected_ = index; }

    /// Printed on every locked card.
    const std::string& UnlockCondString() const { return unlockCondString_; }
    void SetUnlockCondString(std::string text) { unlockCondString_ = std::move(text); }

    int LastClearedIndex() const { return lastClearedIndex_; }
    void SetLastClearedIndex(int index) { lastClearedIndex_ = index; }

private:
    int selected_ = -1;
    std::string unlockCondString_;
    int lastClearedIndex_ = -1;
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
