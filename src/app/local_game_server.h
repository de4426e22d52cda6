#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/title/start_notices.h"
#include "server/local_server.h"

namespace Program {

/// The game's own server, and what the player must be told of its start.
struct LocalGameServer {
    /// A failure to start becomes a notice, so that the window can say it.
    explicit LocalGameServer(const Server::Options& options);

    /// Where the game finds it. Without a server, an address where nothing answers: the game's start needs one to
    /// reach the title, whose notice then says why there is no server.
    std::string Address() const;

    std::optional<Server::LocalServer> server;  ///< None when it could not start: a notice then ends the game.
    std::vector<Presents::StartNotice> notices;
};

/// The files in the state folder that the server itself takes up or removes at its start: the sweep of leftovers
/// before it passes them over.
std::vector<std::string> LocalServerStagedFiles();

/// Its database lives in the state folder, and is expected while the game keeps a sign-in, whose account it should
/// hold. The folders and the credential store must be open.
Server::Options LocalServerOptions(Server::Options options = {});

/// What the player is told of a recovery of the saved game: nothing when there was none.
std::vector<Presents::StartNotice> RecoveryNotices(const Server::Recovery& recovery);

/// Ends the game, after saying why it cannot go on without its server.
Presents::StartNotice FailureNotice(const std::exception& failure);

}  // namespace Program
