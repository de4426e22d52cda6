#pragma once

/// Each prints its figures as `name: number`, and needs a process of its own: the game's services are process-wide.
namespace Bench {

/// The densest chart, played flawlessly in the real game.
void MeasurePlay();

/// What a frame costs in a chart twenty times as long.
void MeasureChartLength();

/// The lobby at rest, and a returning player's way there.
void MeasureLobby();

/// Rounds of play, result and soft restart, drawn to a window.
void MeasureMemory();

/// From the start of a program to its first picture.
void MeasureFirstPicture();

/// The argument with which MeasureFirstPicture starts this program again, to be the game for one frame.
inline constexpr const char* FIRST_FRAME_ARGUMENT = "--first-frame";
void RunFirstFrame(const char* dataFolder);

}  // namespace Bench
