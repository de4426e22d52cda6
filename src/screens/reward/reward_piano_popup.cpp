/*
 * Shows the new piano in its first tier, the achievement behind it, and its bonuses on as many
 * labels as there are options.
 */
#include "screens/reward/reward_piano_popup.h"

namespace Program::View::Pop::Content {

void RewardPianoPopup::OnBuild() {
    RewardBasePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    for (size_t i = 0; i < options.size(); ++i) {
        options[i]->SetVisible(i < p->options.size());
        if (i >= p->options.size()) continue;

        const Params::Option& option = p->options[i];
        // The type picks the format through at(), which throws when there is none: three formats
        // allow the types 0 to 2.
        options[i]->SetOption(option.type, option.label, option.value, 0, p->bonusFormats.at(option.type));
    }

    SetAchievementName(p->achieveName);
    SetAchievementDescription(p->achieveDescription);
    pianoInfo->Piano()->SetPianoIcon(p->pianoIcon);
    pianoInfo->Piano()->SetState(Common::PianoObject::State::Tier1);
}

}  // namespace Program::View::Pop::Content
