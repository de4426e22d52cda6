#pragma once

#include "screens/piano/piano_edit_view.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// Holds the edit view, and counts its bonuses up during an upgrade.
class PianoEditPopup : public Popup {
public:
    using EditView = Program::View::Content::PianoInventory::PianoEditView;
    using PianoViewData = Program::View::Content::PianoInventory::PianoViewData;

    static constexpr const char* NAME = "Content/PianoEditPopup";

    struct Params : Popup::Params {
        std::string upgradeText, equipText, equippedText, tryText, maxLevelText, conditionText, equipBonusText;
        std::vector<std::string> optionFormats;  ///< By the option's type.
        std::vector<std::string> gradeStrings;   ///< Carried for the owner.
        std::string lockedText, emblemLevelText;
        Shared<PianoViewData> viewData;
    };

    // Set by the scene.
    Ref<EditView> view;

    const Ref<EditView>& View() const { return view; }

    /// Ignored during an upgrade.
    void OnBack() override;

protected:
    void WhenCreated() override;
    void OnBuild() override;
    void OnRefresh() override;

private:
    void OnUpgradePlay();
    void OnUpgradeTick(int index, float progress);
    void OnUpgradeLevelUp();
    void OnUpgradeEnd();
    void ShowOptions(bool withValue, bool withUpgrade);
};

class PianoEditBackPopup : public Popup {
public:
    using BackView = Program::View::Content::PianoInventory::PianoEditBackView;

    static constexpr const char* NAME = "Content/PianoEditBackPopup";

    // Set by the scene.
    Ref<BackView> view;

    const Ref<BackView>& View() const { return view; }
};

}  // namespace Program::View::Pop::Content
