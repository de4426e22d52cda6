#pragma once

/// Each prints its figures as `name: number`, and needs a process of its own: the game's services are process-wide.
namespace Bench {

/// The densest chart, played flawlessly in the real game.
void MeasurePlay();

/// What a frame costs in a chart twenty times as long.
void MeasureChartLength();

/// The lobby at rest.
void MeasureLobby();

/// The lobby while the server copies its saved game in the background, one change after another.
void MeasureCopies();

/// Rounds of play, result and soft restart, drawn to a window.
void MeasureMemory();

/// From the start of a program to its first picture, and to a returning player's lobby.
void MeasureStart();

// MeasureStart runs this program again with one of these arguments and a data folder, to be the game that far.
inline constexpr const char* FIRST_FRAME_ARGUMENT = "--first-frame";
inline constexpr const char* LOBBY_ARGUMENT = "--to-lobby";
void RunFirstFrame(const char* dataFolder);
void RunToLobby(const char* dataFolder);

}  // namespace Bench
