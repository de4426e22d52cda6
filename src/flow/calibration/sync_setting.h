#pragma once

#include <array>
#include <optional>

#include "core/present/contents_present.h"
#include "screens/calibration/sync_setting_view.h"

namespace Program::View::Pop {
class Popup;
}

namespace Program::View::Content::Sync {
class AdvancedSettingSlider;
}

namespace Program::Presents {

/// The timing calibration: the player sets the touch offset and the music offset, and may try them in a test play.
class SyncSetting : public Core::ContentsPresent<View::Content::SyncSettingView> {
public:
    enum class State { Ready, AdvancedOpen, AdvancedSetting, SyncedOpen, Out };

    struct OpenOption {
        std::optional<bool> isNew = {};  ///< Picks a new chart for the test play.
    };

    void GoToMyInfo() { SetStateOut(true); }
    void GoToLobby() { SetStateOut(false); }
    void SaveSettings() const;

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnBack() override;

private:
    using Slider = View::Content::Sync::AdvancedSettingSlider;

    enum class CachedPopupType { Back, AdvancedApply, AdvancedResetOrCancel };

    /// One of the two offsets, in steps.
    struct Offset {
        Engine::Ref<Slider> slider;
        int minStep = 0, maxStep = 0;
        int prev = 0;     ///< What the slider is compared with for its changed mark.
        int current = 0;  ///< As last taken from the slider.
    };

    void SetTexts();
    void BindViewEvents();
    void SetupOffsets();

    void SetStateReady();
    void SetStateSyncedOpen();
    void SetStateOut(bool goToInfo);

    void LoadSettings();
    void ShowSettings();
    void Move(Offset& offset, int steps);
    void MarkEdited(Offset& offset);
    /// Whether the sliders show other steps than the stored ones, which leaving would lose.
    bool HasUnsavedSteps() const;
    void Apply();
    void Reset();

    void PrepareCachedPopups();
    void ShowCachedPopup(CachedPopupType type);
    void ReleaseCachedPopups();

    Offset touch_, music_;
    std::array<Engine::Ref<View::Pop::Popup>, 3> cachedPopups_;  ///< By CachedPopupType.
};

}  // namespace Program::Presents
