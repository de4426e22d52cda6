#include "app/run_game.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/launch_link.h"
#include "app/local_game_server.h"
#include "app/wiring/wiring.h"
#include "platform/engine/error_window.h"
#include "platform/engine/host.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/scene/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/text/typeface.h"
#include "platform/services/deep_links.h"
#include "platform/services/link_socket.h"
#include "server/local_server.h"

namespace Program {

using namespace Engine;

namespace {

/// Another game runs on this data folder. Two would write over each other's saves, so this one only asks that game to
/// come forward, and passes its link on.
void HandOver(const Options& options) {
    const auto answer = LinkSocket::Send(options.link, std::chrono::seconds(10));
    if (!answer) throw StateError("the running game did not answer");
    if (!answer->taken) throw StateError(RefusalLine(answer->status));
    if (options.link.empty())
        std::fputs(
            "velmarto: the game already runs on this data folder, and has come forward; a second game needs its "
            "own --data-dir\n",
            stderr);
}

int Play(const Options& options, LinkSocket& links) {
    // Without its fonts the game could show nothing, so it stops before it starts anything.
    Typeface::RequireAll();
    // Only now is this the one game on the folder, so what another left behind is no longer under way.
    Folders::SweepLeftovers(LocalServerStagedFiles());
    std::optional<LocalGameServer> local;
    if (options.server.empty()) local.emplace(LocalServerOptions());

    Screen::SetSize(options.width, options.height);
    Host host({.title = "Velmarto", .icon = "Pictures/window_icon.png", .fullscreen = options.fullscreen});

    // Whether the link that started the game was taken, once it was taken or refused.
    std::optional<bool> followed;
    if (!options.link.empty()) {
        FollowWhenReady(options.link, [&followed](const DeepLinks::Answer& answer) {
            if (!answer.taken) std::fprintf(stderr, "velmarto: %s\n", RefusalLine(answer.status).c_str());
            followed = answer.taken;
        });
    }
    // Heard while the game is paused too: each start brings it forward, which ends the pause, so a link is answered in
    // the next frame.
    host.whenPolled.Add([&links, &host] { ServeLinks(links, {&host, &Host::BringForward}); });

    ComposeGame({
        .serverAddress = local ? local->Address() : options.server,
        .startNotices = local ? std::move(local->notices) : std::vector<Presents::StartNotice>(),
        .ownServer = local && local->server ? &*local->server : nullptr,
    });
    host.Run();
    if (!Preferences::Save()) throw StateError("the preferences could not be saved");
    if (!options.link.empty() && !followed) std::fprintf(stderr, "velmarto: %s\n", ClosedFirstLine().c_str());
    return options.link.empty() || followed.value_or(false) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Without folders that it can write, the game could keep nothing, so it stops before it starts anything; and says why
/// in a window too, since a game started from the desktop's menu has no terminal to read.
void OpenFolders(const Options& options) try {
    Folders::Open(options.dataFolder);
} catch (const Folders::NotWritable& failure) {
    // The window's lines are not wrapped for it; the standard error gets one line.
    std::string problem = "Cannot write to the folder " + failure.folder.string() + " (" + failure.reason +
                          "),\nso nothing could be saved.\nMake that folder writable, or start the game with "
                          "--data-dir and another folder.";
    ShowErrorWindow("Velmarto cannot start", problem);
    std::ranges::replace(problem, '\n', ' ');
    throw StateError(problem);
}

/// A proxy named in the environment could not reach the local server. Call this before any thread starts.
void KeepLoopbackOffProxies() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string exempt = listed ? listed : "";
    if (exempt != "*") setenv("no_proxy", (exempt + ",127.0.0.1,localhost").c_str(), 1);
}

}  // namespace

int RunGame(const Options& options) {
    // A peer that hangs up is an error of that one transfer.
    std::signal(SIGPIPE, SIG_IGN);
    KeepLoopbackOffProxies();
    Resources::SetFolder(Server::ContentFolder() / "builtin");
    OpenFolders(options);

    if (const auto links = LinkSocket::Listen()) return Play(options, *links);
    HandOver(options);
    return EXIT_SUCCESS;
}

}  // namespace Program
