/*
 * Declares the detail view of one piano, which an owner drives through setters and listens to
 * through events. The formats come first, then Setup with the piano, and PlayUpgrade when an
 * upgrade is to be shown. The view holds the piano, the layout, the upgrade state and two
 * callbacks, while a popup reads them through the getters to time its own steps. Texts and prices
 * go straight to the scene's widgets and are not stored here.
 */
#pragma once

#include "screens/labels/piano_info.h"
#include "screens/piano/achievement_gauge.h"
#include "screens/piano/piano_edit_back_view.h"
#include "screens/piano/piano_option_label.h"
#include "screens/piano/piano_upgrade_button.h"
#include "screens/piano/piano_upgrade_sequencer.h"
#include "views/background/blur_control.h"

namespace Program::View::Content::PianoInventory {

/// One piano in detail, with the buttons that upgrade it, equip it, or lead to where it is earned.
class PianoEditView : public PianoSkinView {
public:
    // Raised by a click on the matching button.
    enum class Event { Upgrade, Equip, Try };
    /// Also the index of the looks.
    enum class Layout { Triable, Equippable, MaxLevel };
    // PlayUpgrade leads to Playing and the end of the clip to Done; Setup and StopUpgradeAim lead
    // back to Ready.
    enum class UpgradeState { Ready, Playing, Done };

    // Set by the scene.
    Ref<BackdropBlurLinker> blurLinker;
    // Its target is used to find the blur manager that blurLinker is tied to when the view is
    // enabled.
    Ref<BackdropBlurAutoObject> blurAuto;
    Ref<Common::PianoInfo> pianoInfo;
    Ref<Common::PianoEmblem> pianoEmblem;
    Ref<SharedStatus> pianoCrossFx, emblemCrossFx;  ///< Optional.
    Ref<Engine::Text> conditionText, equipBonusText, lockedMessage;
    Ref<AchievementGauge> achievementGauge;
    // Row i shows option i of the piano, so the order matters, and options beyond the last row are
    // not shown.
    std::vector<Ref<PianoOptionLabel>> options;
    // Each list is switched as a whole to one index, the first by grade and the second by layout.
    std::vector<Ref<Common::IndexableComponent>> indexableGradeExtra, indexableLayout;
    Ref<Engine::ClipPlayer> upgradeAnim;  ///< Plays when its node is activated.
    // Drives the steps of the upgrade through listeners that the owner adds.
    Ref<PianoUpgradeSequencer> animSequencer;
    Ref<SharedStatus> buttons;
    Ref<PianoUpgradeButton> upgradeButton;
    Ref<Common::IndexableButton> equipButton, tryButton;
    Ref<Common::CommonButton> maxLevelBox;
    Ref<Engine::ClipPlayer> pianoAlphaUnif, gaugePassUnif;  ///< The clocks of the piano's and the button's effects.

    const Ref<Common::PianoInfo>& Info() const { return pianoInfo; }
    const Ref<Common::PianoEmblem>& Emblem() const { return pianoEmblem; }
    const Ref<AchievementGauge>& Gauge() const { return achievementGauge; }

    // The piano.
    const Shared<PianoViewData>& ViewData() const { return viewData_; }
    /// Also forgets an upgrade's callbacks. Null shows none.
    void Setup(Shared<PianoViewData> piano);
    // Shows the stored piano again without touching the upgrade's state or callbacks.
    void Refresh();
    Layout GetLayout() const { return layout_; }
    void SetLayout(Layout layout);
    void SetGradeExtra(int state);

    // Its bonuses.
    /// None outside the rows.
    Ref<PianoOptionLabel> GetOption(int index) const { return Elements::At(options, index); }
    /// What the next level adds is shown only when `isUnlocked`.
    void SetOptions(const PianoViewData& piano, bool isUnlocked);
    // Takes the raw grade; an unknown one gets the first look.
    void SetOptionsGrade(int grade);
    /// One for each type of option.
    const std::vector<std::string>& BonusFormats() const { return bonusFormats_; }
    // Must come before a piano with options is set up, as each row looks up its format.
    void SetBonusFormats(std::vector<std::string> formats) { bonusFormats_ = std::move(formats); }
    // The option's type is the index, and a type without a format throws std::out_of_range. The
    // reference holds until the formats are replaced.
    const std::string& FormatOf(const PianoViewData::Option& option) const { return bonusFormats_.at(option.type); }

    // The upgrade.
    void PlayUpgrade(Action levelUpCallback, Action doneCallback);
    // Ends the animation without calling the done callback.
    void StopUpgradeAim();
    UpgradeState GetUpgradeState() const { return upgradeState_; }
    // Returned by value, so the caller's copy can still run if the callback itself calls Setup,
    // which clears the stored one.
    Action LevelUpCallback() const { return levelUpCallback_; }
    Action UpgradeDoneCallback() const { return upgradeDoneCallback_; }
    const Ref<PianoUpgradeSequencer>& AnimSequencer() const { return animSequencer; }
    void SetVisiblePianoCrossFx(bool visible);
    void SetVisibleEmblemCrossFx(bool visible);

    // The buttons.
    void SetButtonsVisible(bool visible) { buttons->SetVisible(visible); }
    // Read back from the button's index, so it reflects the last SetCanUpgrade.
    bool CanUpgrade() const { return upgradeButton->Index() == 1; }
    // Sets the index alone, whereas SetCanEquip and SetCanTry also set whether the button reacts.
    void SetCanUpgrade(bool can) { upgradeButton->SetIndex(can ? 1 : 0); }
    void SetCanEquip(bool can);
    void SetCanTry(bool can);
    void SetUpgradePrice(int gold) { upgradeButton->SetPrice(gold); }

    // The words.
    void SetUpgradeButtonText(std::string_view value) { upgradeButton->SetText(value); }
    void SetEquipButtonText(std::string_view value) { equipButton->SetText(value); }
    // Second text of the equip button, not a button of its own.
    void SetEquippedButtonText(std::string_view value) { equipButton->SetExtraText(value); }
    void SetTryButtonText(std::string_view value) { tryButton->SetText(value); }
    void SetMaxLevelText(std::string_view value) { maxLevelBox->SetText(value); }
    void SetConditionText(std::string_view value) { Elements::SetText(conditionText, value); }
    void SetEquipBonusText(std::string_view value) { Elements::SetText(equipBonusText, value); }
    void SetLockedMessage(std::string_view value) { Elements::SetText(lockedMessage, value); }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    // Watches for the end of the upgrade clip.
    void EachFrame() override;

private:
    void ShowOffers(const PianoViewData& piano);

    // Shared with the owner and null until Setup, so users must check it.
    Shared<PianoViewData> viewData_;
    std::vector<std::string> bonusFormats_;
    Layout layout_ = Layout::Triable;
    UpgradeState upgradeState_ = UpgradeState::Ready;
    // Set together by PlayUpgrade and cleared together by Setup.
    Action levelUpCallback_, upgradeDoneCallback_;
};

}  // namespace Program::View::Content::PianoInventory
