#pragma once

#include "app/options.h"

namespace Program {

/// Opens the window and plays until it closes; or, if a game already runs on that data folder, hands it the link.
/// Throws, with one line for the player, when neither can be done.
void RunGame(const Options& options);

}  // namespace Program
