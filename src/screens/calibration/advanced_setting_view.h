#pragma once

#include <string>
#include <string_view>

#include "views/base/base_view.h"

namespace Program::View::Content::Sync {

class AdvancedSettingSlider;

/// The page with the sliders of the touch offset and the music offset. Their arrows only raise events.
class AdvancedSettingView : public BaseView {
public:
    enum class Event { Apply, ResetDefault, Back, TouchMoveLeft, TouchMoveRight, MusicMoveLeft, MusicMoveRight };

    // Set by the scene.
    Ref<Engine::Text> title;
    Ref<AdvancedSettingSlider> touchSlider, musicSlider;
    Ref<Engine::Button> apply, resetDefault, back;
    Ref<Engine::Text> applyButtonText, resetDefaultButtonText;

    const Ref<AdvancedSettingSlider>& TouchSlider() const { return touchSlider; }
    const Ref<AdvancedSettingSlider>& MusicSlider() const { return musicSlider; }
    const Ref<Engine::Button>& Back() const { return back; }

    const std::string& Title() const;
    void SetTitle(std::string_view text);
    const std::string& ApplyButtonText() const;
    void SetApplyButtonText(std::string_view text);
    const std::string& ResetDefaultButtonText() const;
    void SetResetDefaultButtonText(std::string_view text);

    /// Only kept for whoever drives the view.
    bool IsEdited() const { return isEdited_; }
    void SetIsEdited(bool edited) { isEdited_ = edited; }

protected:
    void WhenCreated() override;

private:
    Action Raising(Event event);

    bool isEdited_ = false;
};

}  // namespace Program::View::Content::Sync
