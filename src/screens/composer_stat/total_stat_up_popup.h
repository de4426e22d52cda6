#pragma once

#include "screens/reward/reward_base_popup.h"
#include "views/widgets/additional_comment_player.h"
#include "views/widgets/common_button.h"

namespace Ext::Quelt3D {
class AnimationController;
}

namespace Program::View::Pop::Content {

/// The player's own level, which steps up with each comment. OK waits for the last, and the back key never closes it.
class TotalStatUpPopup : public RewardBasePopup {
public:
    enum class Event { StatUp, Skip };

    struct Params : RewardBasePopup::Params {
        int statStart = 0;
        std::string statFormat = "{0}";
        Common::AdditionalCommentPlayer::Comments additionalCommentViewDatas;
        float intervalDuration = 0;  ///< Seconds from one comment to the next.
    };

    // Set by the scene.
    Ref<Engine::Text> stat;
    std::vector<Ref<Common::IndexableComponent>> stateComponents;  ///< 1 once the count has begun.
    Ref<Common::AdditionalCommentPlayer> player;
    Ref<Ext::Quelt3D::AnimationController> animCtrl;  ///< Its event 0 starts the count, and 1 raises StatUp.
    Ref<Common::CommonButton> skipButton;             ///< Optional.

    const Ref<Common::CommonButton>& SkipButton() const { return skipButton; }

protected:
    void WhenCreated() override;
    void OnRefresh() override;

private:
    void BeginCount();
    void SetCountIsOver(bool isOver);
};

}  // namespace Program::View::Pop::Content
