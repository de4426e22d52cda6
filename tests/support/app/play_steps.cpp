/*
 * Plays charts on the open in-game screen. The playing steps all end in PlayChartUntil, which
 * waits for the chart to run, sets an AutoPlayer on the current player and steps the game until
 * the chart stops or reaches the given time. The screen is looked up afresh through OpenIngame on
 * each check, so a screen that closes midway simply ends the loop.
 */
#include "support/app/play_steps.h"

#include "play/views/play_view.h"

namespace Testing {

using Program::Core::Present;
using Program::Presents::Ingame;

namespace {

/// A finger then lands within 25 ms of its note, well inside the best window.
constexpr Driver::Duration LONG_FRAME = 50ms;

/// Null unless it is the open present.
const Ingame* OpenIngame() {
    return Present::IsOpened() ? dynamic_cast<const Ingame*>(Present::CurrentPresent().get()) : nullptr;
}

bool IsChartRunning() {
    return IsInPlayState(PlayState::Playing) && CurrentPlayer().IsPlaying();
}

}  // namespace

bool IsInPlayState(PlayState state) {
    return OpenIngame() && OpenIngame()->IsCurrentState(state);
}

void WaitForPlayState(Driver& game, PlayState state) {
    game.WaitUntil([state] { return IsInPlayState(state); }, 20s, "the play's state " + Engine::EnumName(state));
}

AutoPlayer::GamePlayer& CurrentPlayer() {
    if (!OpenIngame()) throw Engine::StateError("the in-game screen is not open");
    return *OpenIngame()->View()->PlayView()->GamePlayer();
}

void WaitForChart(Driver& game) {
    game.WaitUntil(&IsChartRunning, 30s, "the chart to run");
}

void PlayChart(Driver& game, AutoPlayer::Style style) {
    // The hour stands for no limit: the loop is expected to end earlier, when the chart stops
    // running.
    PlayChartUntil(game, 1h, std::move(style));
}

void PlayChartUntil(Driver& game, Driver::Duration time, AutoPlayer::Style style) {
    WaitForChart(game);
    // Nothing calls the pianist again: it acts through `game` while frames are stepped, so it must
    // live as long as the loop.
    const AutoPlayer pianist(game, CurrentPlayer(), std::move(style));
    while (IsChartRunning() && CurrentPlayer().CurrentSeconds() < time.count()) game.StepBy(LONG_FRAME);
}

void PlayChartBadly(Driver& game) {
    // A chain note has no lower tier.
    PlayChart(game, [](const AutoPlayer::GamePlayer::Note& note) {
        // A negative `late` means early. Slidable notes get 0 and are touched on time.
        return AutoPlayer::Stroke{.late = note.isSlidable ? 0 : -0.25f};
    });
}

void LosePlay(Driver& game) {
    // Missing every 1st note misses them all. PlayChart returns once the state is no longer
    // Playing, which may be before Gameover, hence the wait.
    PlayChart(game, AutoPlayer::MissingEvery(1));
    WaitForPlayState(game, PlayState::Gameover);
}

void PausePlay(Driver& game) {
    game.Tap("Hud/Pause");
    WaitForPlayState(game, PlayState::Paused);
    game.Run(500ms);
}

}  // namespace Testing
