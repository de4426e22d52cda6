#pragma once

#include "flow/ingame/ingame.h"
#include "support/screens/auto_player.h"

/// A journey's steps on the in-game screen. They play with real fingers, in long frames to keep the journey short.
///
///     StartTourStage(...);
///     PlayChart(game);                              // flawlessly, to its end
///     PlayChart(game, AutoPlayer::MissingEvery(4));
///     PlayChartUntil(game, 5s);
namespace Testing {

using PlayState = Program::Presents::Ingame::State;

/// Whether the in-game screen is open and in that state.
bool IsInPlayState(PlayState state);
void WaitForPlayState(Driver& game, PlayState state);

/// Of the open in-game screen.
AutoPlayer::GamePlayer& CurrentPlayer();

/// Waits out the loading, the intro or the wait after a pause, until the notes fall. The steps below begin with it.
void WaitForChart(Driver& game);

/// Plays until the chart ends or the play is lost.
void PlayChart(Driver& game, AutoPlayer::Style style = {});
/// The same, but no further than that time of the chart.
void PlayChartUntil(Driver& game, Driver::Duration time, AutoPlayer::Style style = {});

/// Touches the notes so early that they earn the lowest tier: the play survives, but meets no mission.
void PlayChartBadly(Driver& game);
/// Touches nothing until the game is over.
void LosePlay(Driver& game);

/// Touches the pause icon, and lets the menu arrive.
void PausePlay(Driver& game);

}  // namespace Testing
