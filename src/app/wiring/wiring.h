#pragma once

#include <string>

namespace Program {

struct GameSettings {
    /// Where the manifest is fetched from, without a final slash. Empty keeps the build's own address.
    std::string serverAddress;
};

/// Puts the game together: fills every layer's hooks, registers the scenes and asks for the first one, which starts the
/// application in the next frame. The data folders must be open.
void ComposeGame(const GameSettings& settings);

}  // namespace Program
