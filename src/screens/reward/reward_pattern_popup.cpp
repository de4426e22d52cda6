/*
 * Shows a piece with its composer and picture, and a label for each chart unlocked, as far as the
 * labels reach.
 */
#include "screens/reward/reward_pattern_popup.h"

namespace Program::View::Pop::Content {

void RewardPatternPopup::OnBuild() {
    RewardBasePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    composerInfo->SetComposerName(p->composerName);
    composerInfo->SetTitle(p->songTitle);
    // Runs over the labels, not the data: with 4 labels and 2 charts the last two labels are
    // hidden, and a fifth chart would be left out.
    for (size_t i = 0; i < difficults.size(); ++i) {
        const bool isUnlocked = i < p->difficultDatas.size();
        difficults[i]->SetVisible(isUnlocked);
        if (isUnlocked) difficults[i]->SetDifficult(p->difficultDatas[i]);
    }
    composerInfo->SetPicture(p->composerIcon);
}

}  // namespace Program::View::Pop::Content
