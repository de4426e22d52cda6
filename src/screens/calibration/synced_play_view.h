#pragma once

#include "views/base/base_view.h"

namespace Program::View::Content::Ingame::Play {
class GamePlayer;
}

namespace Program::View::Content::Sync {

/// Carries the game player of the test play, and reports its end.
class SyncedPlayView : public BaseView {
public:
    enum class Event { Ending };

    // Set by the scene.
    Ref<Ingame::Play::GamePlayer> gamePlayer;

    const Ref<Ingame::Play::GamePlayer>& GamePlayer() const { return gamePlayer; }

    /// Leaves the player stopped at its start, in the calibration layout. The next end is reported, once.
    void Ready();

protected:
    void EachFrame() override;

private:
    bool isEnd_ = false;
};

}  // namespace Program::View::Content::Sync
