#pragma once

#include <functional>
#include <vector>

#include "play/player/note.h"
#include "support/platform/driver.h"

namespace Testing {

/// A pianist for tests. While it lives, it plays whatever the game player shows, with real fingers on the driver's
/// screen, each in the frame nearest to its note. It follows pauses, rollbacks and medleys.
///
///     AutoPlayer pianist(game, player);                              // flawless
///     AutoPlayer pianist(game, player, AutoPlayer::MissingEvery(4));
///     AutoPlayer pianist(game, player, [](auto&) { return AutoPlayer::Stroke{.late = 0.1f}; });
///     game.WaitUntil([&] { return player.IsEnded(); }, 120s);
class AutoPlayer {
public:
    using GamePlayer = Program::View::Content::Ingame::Play::GamePlayer;

    /// How one note is played.
    struct Stroke {
        bool skip = false;
        float late = 0;      ///< Seconds; negative for early.
        float offLanes = 0;  ///< Lane widths to the right.
        float held = 1;      ///< The share of a long note after which the finger lifts.
        bool onKey = false;  ///< With the lane's key of the computer's keyboard, in place of a finger.
    };
    using Style = std::function<Stroke(const GamePlayer::Note&)>;

    /// Leaves out the last of each `count` notes.
    static Style MissingEvery(int count);

    AutoPlayer(Driver& driver, GamePlayer& player, Style style = {});
    AutoPlayer(const AutoPlayer&) = delete;
    ~AutoPlayer();

    /// Where on the screen a finger meets the judgement line at a lane, which may be fractional.
    static Engine::Vec2 PointOf(const GamePlayer& player, float lane);

private:
    struct Finger {
        int id;  ///< For a key, its lane.
        bool isKey;
        int step;
        float until;  ///< Seconds of that step's chart.
    };

    void BeforeFrame(std::chrono::nanoseconds length);
    void PlayStep(int step, float horizon);
    void Press(const GamePlayer::Note& note, const Stroke& stroke);

    /// Lifts the fingers that `isDue` picks.
    template <class Predicate>
    void Lift(Predicate isDue);

    Driver& driver_;
    Engine::Ref<GamePlayer> player_;
    Style style_;
    std::vector<Finger> fingers_;
    std::vector<float> playedUpTo_;  ///< By step.
    int nextFingerId_ = 1000;
};

}  // namespace Testing
