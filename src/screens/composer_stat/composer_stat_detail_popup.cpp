/*
 * Fills the popup from its Params whenever it is refreshed. OnBuild only prepares the mask, while
 * OnRefresh writes the header and leaves the biography to ShowLife and the bonuses to ShowBonuses.
 * The child widgets hold what is shown, so a refresh overwrites the earlier composer's values.
 */
#include "screens/composer_stat/composer_stat_detail_popup.h"

#include "toolkit/graphics/soft_mask.h"

namespace Program::View::Pop::Content {

void ComposerStatDetailPopup::OnBuild() {
    Popup::OnBuild();
    if (infoList->SoftMask()) infoList->SoftMask()->UpdateMaterials();
}

void ComposerStatDetailPopup::OnRefresh() {
    Popup::OnRefresh();
    const Shared<Params> p = GetParam<Params>();
    // When there are no Params, the widgets keep what they showed.
    if (!p) return;

    composer->SetComposerStatText(p->levelText);
    composer->SetPicture(p->picture);
    composer->SetComposerStatPoint(p->point);
    ShowLife(*p);
    ShowBonuses(*p);
}

void ComposerStatDetailPopup::ShowLife(const Params& p) {
    Common::ComposerDetailInfo& details = infoList->Details();
    details.SetComposerName(p.fullName);
    details.SetAge(p.yearsBegin, p.yearsEnd);
    details.SetEra(p.era);
    details.SetFromHead(p.fromHead);
    details.SetFromValue(p.fromValue);
    details.SetActiveHead(p.activeHead);
    details.SetActiveValue(p.activeValue);
    details.SetBiographyHead(p.detailHead);
    details.SetBiographyValue(p.detailValue);
}

void ComposerStatDetailPopup::ShowBonuses(const Params& p) {
    increaseStat->SetGameMoneyFillAmount(p.gameMoneyGauge);
    increaseStat->SetScoreFillAmount(p.scoreGauge);
    increaseStat->SetLevelBonusTitle(p.levelBonusText);
    // Has to precede the two values: each is formatted as it is set, and a later format would not
    // change text already shown.
    increaseStat->SetBonusFormat(p.bonusFormat);
    increaseStat->SetGameMoneyHeadText(p.gameMoneyHeadText);
    increaseStat->SetIncreaseGameMoney(p.increaseGameMoney);
    increaseStat->SetScoreHeadText(p.scoreHeadText);
    increaseStat->SetIncreaseScore(p.increaseScore);
}

}  // namespace Program::View::Pop::Content
