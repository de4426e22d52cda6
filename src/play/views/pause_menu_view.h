/*
 * Declares the pause menu: two buttons whose clicks become events, and a composer panel that is
 * only handed out.
 */
#pragma once

#include <string_view>

#include "views/base/base_view.h"

namespace Program::View::Common {
class CommonButton;
class ComposerInfo;
}  // namespace Program::View::Common

namespace Program::View::Content::Ingame {

// Clicks arrive only once WhenCreated has bound them, so both buttons must be set before that.
class PauseMenuView : public BaseView {
public:
    enum class Event { Continue, Leave };

    // Set by the scene.
    Ref<Common::CommonButton> leaveButton, continueButton;
    // Nothing in this class changes it; callers reach it through Composer.
    Ref<Common::ComposerInfo> composer;

    const Ref<Common::ComposerInfo>& Composer() const { return composer; }
    void SetLeaveButtonText(std::string_view text);
    void SetContinueButtonText(std::string_view text);

    void OnClickLeave() { DoEvent(Event::Leave); }
    void OnClickContinue() { DoEvent(Event::Continue); }

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::Ingame
