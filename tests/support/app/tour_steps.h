#pragma once

#include <string_view>

#include "support/app/game_driver.h"

/// A journey's steps in the tour. Stages count from 1, and a difficulty is the name of its tab: "Easy", "Normal",
/// "Technical" or "Master".
namespace Testing {

/// From the lobby's main page to the stages of the built-in pack.
void OpenTour(GameDriver& game);

/// On the tour's screen: turns to the stage's card.
void FocusTourStage(GameDriver& game, int stage, std::string_view difficulty = "Easy");
/// From the lobby or the tour's screen to the stage's detail page.
void OpenTourStage(GameDriver& game, int stage, std::string_view difficulty = "Easy");
/// From the detail page of any mode, until the in-game screen is open.
void StartFromDetailPage(GameDriver& game);

/// From the lobby or the tour's screen, until the in-game screen is open.
void StartTourStage(GameDriver& game, int stage, std::string_view difficulty = "Easy");

}  // namespace Testing
