/*
 * Ties the steps of the edit view's upgrade sequencer to its bonus rows. Building hands the view
 * its texts and formats, and refreshing hands it the piano, whose rows need those formats already
 * in place. During an upgrade the rows show the old values, count towards the new ones, go blank
 * at the level-up and end with value and next upgrade together. Each step reads the piano that the
 * view holds at that moment.
 */
#include "screens/piano/piano_edit_popup.h"

namespace Program::View::Pop::Content {

namespace {

// Rows 0 and 1 count; later rows keep what ShowOptions last put in them.
constexpr int COUNTED_OPTIONS = 2;

/// The count starts one step from the old value, so that it changes at once.
int CountedValue(const PianoEditPopup::PianoViewData::Option& option, float progress) {
    const int target = option.value + option.upgradeValue;
    if (option.upgradeValue == 0) return target;

    // Value 10 with upgrade 4 counts from 11 to 14, and with upgrade -4 from 9 down to 6.
    const int first = option.value + (option.upgradeValue > 0 ? 1 : -1);
    return Engine::ToInt(Engine::Lerp(static_cast<float>(first), static_cast<float>(target), progress));
}

}  // namespace

void PianoEditPopup::OnBack() {
    if (view->GetUpgradeState() != EditView::UpgradeState::Playing) Popup::OnBack();
}

void PianoEditPopup::WhenCreated() {
    Popup::WhenCreated();

    auto& sequencer = *view->AnimSequencer();
    sequencer.PlayListener().Add({this, &PianoEditPopup::OnUpgradePlay});
    sequencer.TimeListener().Add({this, &PianoEditPopup::OnUpgradeTick});
    sequencer.NextListener().Add({this, [this] { view->SetVisiblePianoCrossFx(true); }});
    sequencer.LevelUpListener().Add({this, &PianoEditPopup::OnUpgradeLevelUp});
    sequencer.EndListener().Add({this, &PianoEditPopup::OnUpgradeEnd});
}

void PianoEditPopup::OnBuild() {
    Popup::OnBuild();

    const auto p = GetParam<Params>();
    view->SetUpgradeButtonText(p->upgradeText);
    view->SetEquipButtonText(p->equipText);
    view->SetEquippedButtonText(p->equippedText);
    view->SetTryButtonText(p->tryText);
    view->SetMaxLevelText(p->maxLevelText);
    view->SetEquipBonusText(p->equipBonusText);
    view->SetBonusFormats(p->optionFormats);
    view->SetLockedMessage(p->lockedText);
    view->Emblem()->SetText(p->emblemLevelText);
}

void PianoEditPopup::OnRefresh() {
    const auto p = GetParam<Params>();
    // Without a piano nothing is touched, so the view keeps its former content.
    if (!p->viewData) return;

    // Brings back what OnUpgradePlay hid, as a refresh may come after an upgrade.
    SetBtnXVisible(true);
    view->SetConditionText(p->conditionText);
    view->StopUpgradeAim();
    view->SetButtonsVisible(true);
    view->Setup(p->viewData);
}

void PianoEditPopup::OnUpgradePlay() {
    SetBtnXVisible(false);
    view->SetButtonsVisible(false);
    // Each effect plays as it appears, which it must do again after an earlier upgrade.
    view->SetVisiblePianoCrossFx(false);
    view->SetVisibleEmblemCrossFx(false);
    ShowOptions(/*withValue=*/true, /*withUpgrade=*/false);
}

void PianoEditPopup::OnUpgradeTick(int index, float progress) {
    // At progress 0 the old value must stay, because CountedValue would already be one step ahead.
    if (progress == 0 || index >= COUNTED_OPTIONS || !view->ViewData()) return;

    const auto row = view->GetOption(index);
    const auto option = view->ViewData()->Item(index);
    // The 0 keeps the upgrade part of the row blank while the value counts.
    if (row && option) row->ModifyOption(CountedValue(*option, progress), 0, view->FormatOf(*option));
}

void PianoEditPopup::OnUpgradeLevelUp() {
    // With both flags false the rows get 0 twice, which they show as no text.
    ShowOptions(/*withValue=*/false, /*withUpgrade=*/false);
    view->SetVisibleEmblemCrossFx(true);
    view->LevelUpCallback()();
}

void PianoEditPopup::OnUpgradeEnd() {
    ShowOptions(/*withValue=*/true, /*withUpgrade=*/true);
    view->UpgradeDoneCallback()();
}

void PianoEditPopup::ShowOptions(bool withValue, bool withUpgrade) {
    const Shared<PianoViewData> piano = view->ViewData();
    for (int index = 0; piano && index < piano->GetOptionCount(); ++index) {
        const PianoViewData::Option& option = *piano->Item(index);
        if (const auto row = view->GetOption(index)) {
            row->ModifyOption(withValue ? option.value : 0, withUpgrade ? option.upgradeValue : 0,
                              view->FormatOf(option));
        }
    }
}

}  // namespace Program::View::Pop::Content
