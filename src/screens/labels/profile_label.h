#pragma once

#include "screens/labels/league_tier_object.h"
#include "views/base/elements.h"

namespace Program::View::Common {

/// A player's nickname beside their medal. Every element may be missing.
class ProfileLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<RectBox> rectBox;
    Ref<LeagueTierObject> leagueTierObject;
    Ref<Engine::Button> button;
    Ref<Engine::Text> nickname;
    Ref<Engine::SizeFitter> nicknameFitter;

    std::string Nickname() const { return Elements::TextOf(nickname); }
    void SetNickname(std::string_view value) { Elements::SetText(nickname, value); }
    const Ref<Engine::Button>& Button() const { return button; }

    void UpdateAlignment() {
        FitToContent(nicknameFitter);
        Realign(rectBox);
    }
};

}  // namespace Program::View::Common
