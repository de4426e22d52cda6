#pragma once

#include "app/options.h"

namespace Program {

/// Opens the window and plays until it closes; or, if a game already runs on that data folder, brings that one forward
/// and hands it the link. Gives the exit status: a failure when the game refused the link, whichever game it was.
/// Throws, with one line for the player, when neither can be done.
int RunGame(const Options& options);

}  // namespace Program
