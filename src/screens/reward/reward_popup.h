#pragma once

#include "screens/reward/reward_base_popup.h"
#include "views/widgets/additional_comment_player.h"
#include "views/widgets/common_button.h"
#include "views/widgets/icon_label.h"

namespace Ext::Quelt3D {
class AnimationController;
}

namespace Program::View::Pop::Content {

/// An amount of a currency or an item, counted up while its bonuses are named. OK waits for the count, which can be
/// skipped, and the back key never closes it.
class RewardPopup : public RewardBasePopup {
public:
    struct Params : RewardBasePopup::Params {
        uint32_t totalQuantity = 0;  ///< Where the count starts; without comments it stays there.
        uint32_t endTotalQuantity = 0;
        std::string totalQuantityFormat = "{0}";
        Common::AdditionalCommentPlayer::Comments additionalCommentViewDatas;
        float intervalDuration = 0;  ///< Seconds from one comment to the next.
    };

    // Set by the scene.
    Ref<Common::IconLabel> iconLabel;  ///< Optional.
    Ref<Common::AdditionalCommentPlayer> player;
    Ref<Ext::Quelt3D::AnimationController> animCtrl;  ///< Any event of it starts the count.
    Ref<Common::CommonButton> skipButton;             ///< Optional.

    const Ref<Common::AdditionalCommentPlayer>& Player() const { return player; }
    const Ref<Common::CommonButton>& SkipButton() const { return skipButton; }

    void SetIconLabelText(std::string_view text);
    void SetIconLabelTextByQuantity(uint32_t quantity);

protected:
    void WhenCreated() override;
    void OnRefresh() override;

private:
    void SetCountIsOver(bool isOver);
};

/// Also says where the count will end.
class IncreaseRewardPopup : public RewardPopup {
public:
    // Set by the scene.
    Ref<Engine::Text> toEndQuantity;

protected:
    void OnBuild() override;
};

}  // namespace Program::View::Pop::Content
