#pragma once

#include <string>
#include <vector>

#include "flow/title/start_notices.h"

namespace Server {
class LocalServer;
}

namespace Program {

struct GameSettings {
    /// Where the manifest is fetched from, without a final slash. Empty keeps the build's own address.
    std::string serverAddress;
    /// Shown on the title before anything else.
    std::vector<Presents::StartNotice> startNotices;
    /// The game's own server, in this process, which can give back a guest's account whose sign-in is lost. None for
    /// a server elsewhere. It outlives the game.
    Server::LocalServer* ownServer = nullptr;
};

/// Puts the game together: fills every layer's hooks, registers the scenes and asks for the first one, which starts the
/// application in the next frame. The data folders must be open.
void ComposeGame(const GameSettings& settings);

}  // namespace Program
