#pragma once

#include "screens/labels/composer_info.h"
#include "screens/labels/difficult_label.h"
#include "screens/reward/reward_base_popup.h"

namespace Program::View::Pop::Content {

/// Charts of one piece that can now be played.
class RewardPatternPopup : public RewardBasePopup {
public:
    struct Params : RewardBasePopup::Params {
        std::vector<Common::DifficultLabel::Data> difficultDatas;
        std::string composerName, songTitle;
        Shared<Engine::Sprite> composerIcon;
    };

    // Set by the scene.
    Ref<Common::ComposerInfo> composerInfo;
    std::vector<Ref<Common::DifficultLabel>> difficults;

protected:
    void OnBuild() override;
};

}  // namespace Program::View::Pop::Content
