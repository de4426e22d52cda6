#pragma once

#include "views/base/base_view.h"

namespace Program::View::Content::Ingame {

namespace Play {
class GamePlayer;
}

/// Carries the game player, and reports its pause button and its end.
class PlayView : public BaseView {
public:
    enum class Event { Pause, Ending };

    // Set by the scene.
    Ref<Play::GamePlayer> gamePlayer;

    const Ref<Play::GamePlayer>& GamePlayer() const { return gamePlayer; }

    /// An end is reported once; after this, the next one is too.
    void ResetEnding() { isEnd_ = false; }

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    bool isEnd_ = false;
};

}  // namespace Program::View::Content::Ingame
