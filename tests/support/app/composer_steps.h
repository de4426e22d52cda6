#pragma once

#include <cstdint>
#include <string>

#include "support/app/game_driver.h"

/// A journey's steps on the screens of the collection and the league. From a detail page, see StartFromDetailPage.
namespace Testing {

// From the lobby's main page.
void OpenCollection(GameDriver& game);
void OpenLeague(GameDriver& game);

/// On either screen: turns to the card of the piece's composer, and gives the path of the piece's row, in which
/// "Piece" and "Speaker" can be tapped.
std::string TurnToPiece(GameDriver& game, int64_t musicCode);
/// On either screen: goes to the detail page of a piece that can be played.
void OpenPiece(GameDriver& game, int64_t musicCode);

/// The piece in rotation of that one of today's three composers.
int64_t RotationPiece(int page = 0);
/// Moves the server's clock past the end of today's league, and has the game learn of it.
void PassMidnight(GameDriver& game);

}  // namespace Testing
