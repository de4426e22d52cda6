#pragma once

#include "screens/labels/reward_object.h"
#include "views/popups/notice_popup.h"

namespace Ext::Quelt3D::UI {
class AlignedBox;
}

namespace Program::View::Pop::Content {

/// The base of the popups that announce what the player has just received. Every element may be missing.
class RewardBasePopup : public NoticePopup {
public:
    struct Params : NoticePopup::Params {
        int iconIndex = 0;        ///< A RewardObject::Icon.
        int titleLocaleType = 0;  ///< The title's look: 0 purchase, 1 reward, 2 stage cleared, 3 achievement.
        std::string tip;          ///< Empty hides the tip.
    };

    // Set by the scene.
    Ref<Common::RewardObject> reward;
    std::vector<Ref<Common::IndexableComponent>> rewardExtraComponents;  ///< Follow the icon.
    std::vector<Ref<Common::IndexableComponent>> titlePositions;
    Ref<Ext::Quelt3D::UI::AlignedBox> tipRectBox;
    Ref<Engine::Text> tipText;
    Ref<Engine::SizeFitter> tipFitter;

    const Ref<Common::RewardObject>& Reward() const { return reward; }

protected:
    void OnBuild() override;
    void OnRefresh() override;

private:
    void ShowTip(std::string_view tip);
};

}  // namespace Program::View::Pop::Content
