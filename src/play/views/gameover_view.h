#pragma once

#include <string_view>

#include "views/base/base_view.h"

namespace Program::View::Common {
class CommonButton;
}

namespace Program::View::Content::Ingame {

/// Says that the play is lost. Its one button leaves.
class GameoverView : public BaseView {
public:
    enum class Event { Retry, Leave };

    // Set by the scene.
    Ref<Engine::ClipPlayer> anim;
    Ref<Common::CommonButton> button;

    void SetButtonText(std::string_view text);

    /// On plays the animation from its start; off stops it where it is.
    bool Play() const;
    void SetPlay(bool play);

    void OnClickRetry() { DoEvent(Event::Retry); }
    void OnClickLeave() { DoEvent(Event::Leave); }

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::Ingame
