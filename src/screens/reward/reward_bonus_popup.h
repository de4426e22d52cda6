#pragma once

#include "screens/result/league_bonus_page.h"
#include "screens/reward/reward_base_popup.h"

namespace Program::View::Pop::Content {

/// The conditions that a play has met, and its score rolling up with the bonus of each.
class RewardBonusPopup : public RewardBasePopup {
public:
    using ConditionView = View::Content::Result::LeagueBonusPageUnit::ScoreBonusElement;

    struct Params : RewardBasePopup::Params {
        struct Condition {
            int index = 0;  ///< Of the icon, which shows only for a cleared condition.
            std::string iconName;
            bool clear = false;
        };

        Common::AdditionalCommentPlayer::Comments commentDatas;
        float commentIntervalDuration = 0;
        uint32_t commentStartValue = 0;
        Condition difficulty, accuracy, combo, speed, fade;
    };

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::NumberTextAnimController> scorePlayer;
    Ref<ConditionView> difficulty, accuracy, combo, speed, fade;  ///< Each is optional.
    Ref<Common::AdditionalCommentPlayer> commentPlayer;

protected:
    void OnBuild() override;

private:
    void PlayScore(const Shared<Params>& p);
};

}  // namespace Program::View::Pop::Content
