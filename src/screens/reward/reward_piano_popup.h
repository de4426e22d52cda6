#pragma once

#include "screens/labels/piano_info.h"
#include "screens/piano/achievement_gauge.h"
#include "screens/piano/piano_option_label.h"
#include "screens/reward/reward_base_popup.h"

namespace Program::View::Pop::Content {

/// A new piano, what earned it, and its bonuses.
class RewardPianoPopup : public RewardBasePopup {
public:
    struct Params : RewardBasePopup::Params {
        struct Option {
            int type = 0;  ///< The index of its icon and of its format.
            std::string label;
            int value = 0;
        };

        std::string achieveName, achieveDescription;
        Shared<Engine::Sprite> pianoIcon;
        std::vector<Option> options;
        std::vector<std::string> bonusFormats;
    };

    // Set by the scene.
    Ref<Common::PianoInfo> pianoInfo;
    Ref<View::Content::PianoInventory::AchievementGauge> achievementGauge;
    std::vector<Ref<View::Content::PianoInventory::PianoOptionLabel>> options;

    void SetAchievementName(std::string_view value) { achievementGauge->SetTitle(value); }
    void SetAchievementDescription(std::string_view value) { achievementGauge->SetDescription(value); }

protected:
    void OnBuild() override;
};

}  // namespace Program::View::Pop::Content
