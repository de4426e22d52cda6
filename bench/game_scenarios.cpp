/*
 * Times lobby frames, with and without database copies being made, memory over many rounds, and
 * the start of the program. The lobby, copy and memory scenarios run in this process, through a
 * driver and a test server. For the starts, the program launches itself again with an argument and
 * a folder, and that process ends up in RunFirstFrame or RunToLobby. It writes a line once it has
 * arrived, and the first byte of its output stops the clock, so nothing may be printed there
 * earlier.
 */
#include <atomic>
#include <cstdio>
#include <thread>

#include <unistd.h>

#include "app/run_game.h"
#include "core/app/app.h"
#include "meters.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "scenarios.h"
#include "support/app/game_driver.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/tour_steps.h"

namespace Bench {

using namespace Testing;
using Engine::World;

namespace {

constexpr int FRAMES_BETWEEN_DRAWINGS = 20;

/// Often enough that every screen's pictures reach the driver.
void DrawNowAndThen(GameDriver& game, Engine::Window& window) {
    // The hook keeps a reference to the window, so no frame may run once the window is gone. The
    // count lives in the lambda: frames 20, 40 and 60 draw.
    game.beforeFrame.Add([&window, frame = 0](auto) mutable {
        if (++frame % FRAMES_BETWEEN_DRAWINGS == 0) window.DrawAndWait();
    });
}

// TimeStarts reads this through a pipe, where stdout is buffered in blocks. Without the flush the
// line would leave only at exit, and the shutdown would be timed too.
void AnnounceArrival() {
    std::puts("there");
    std::fflush(stdout);
}

/// The median time from starting this program with `argument` to its announcement. The starts share a data folder.
double TimeStarts(const char* argument) {
    const Driver owner;  // Of a temporary folder.
    // The pid is filled in here because /proc/self would mean the shell; exec then puts the
    // program in the shell's place.
    const std::string command =
        Engine::Format("exec /proc/{0}/exe {1} '{2}/game'", getpid(), argument, owner.DataFolder().string());

    std::vector<double> times(7);
    std::ranges::generate(times, [&] {
        const Stopwatch watch;
        // The deleter waits for the program to exit, but only after the time is taken, so shutdown
        // is not counted and no two starts overlap.
        const std::unique_ptr<FILE, decltype(&pclose)> game(popen(command.c_str(), "r"), &pclose);
        if (!game || std::fgetc(game.get()) == EOF) throw Engine::StateError("the game did not get there");
        return watch.Milliseconds();
    });
    // Place 3 of 0 to 6 once sorted, so one slow start, such as the first that has to create the
    // folder, does not decide the result.
    return Percentile(times, 0.5);
}

void PlayOneRound(GameDriver& game) {
    game.Server().SetTickets(5);
    Program::Model::Service::App::Reset();
    game.WaitForRestart();
    game.ReachLobby();

    StartTourStage(game, 1);
    PlayChart(game);
    ReachResult(game);
    LeaveResult(game);
    game.Server().Requests().Clear();
}

}  // namespace

void MeasureLobby() {
    TestServer server;
    GameDriver game(server);
    game.StartAsReturningPlayer();
    game.Run(2s);

    FrameMeter meter(game);
    std::vector<double> times(3600);
    std::ranges::generate(times, [&] { return meter.Step().microseconds; });
    Report("lobby_frame_p99_us", Percentile(times, 0.99));
}

void MeasureCopies() {
    const Driver owner;  // Of a temporary folder.
    Server::Options options = TestServer::DefaultOptions();
    options.databaseFile = owner.DataFolder() / "server.sqlite";
    TestServer server(options);
    GameDriver game(server);
    game.StartAsReturningPlayer();
    game.Run(2s);
    // Copies still under way from the start would otherwise fall into the quiet frames.
    server.SettleCopies();

    FrameMeter meter(game);
    const auto lobbyFrames = [&] {
        std::vector<double> times(3600);
        std::ranges::generate(times, [&] { return meter.Step().microseconds; });
        return times;
    };
    const std::vector<double> quiet = lobbyFrames();

    // A change as often as the server can take one, from a thread of its own as a request would be.
    std::atomic<bool> changing = true;
    const int64_t before = server.CopiesMade();
    const Stopwatch watch;
    std::thread changes([&] {
        for (int64_t gold = 0; changing; ++gold) {
            server.SetGold(gold);
            std::this_thread::sleep_for(20ms);
        }
    });
    const std::vector<double> copying = lobbyFrames();
    // Must come before the join, or the thread would never leave its loop.
    changing = false;
    changes.join();
    server.SettleCopies();

    Report("lobby_frame_p99_us", Percentile(quiet, 0.99));
    Report("lobby_frame_max_us", Percentile(quiet, 1));
    Report("lobby_frame_p99_copying_us", Percentile(copying, 0.99));
    Report("lobby_frame_max_copying_us", Percentile(copying, 1));
    // The watch also covers the settling, as do the copies counted: 120 more copies in 60 seconds
    // give 2.
    Report("copies_a_second", static_cast<double>(server.CopiesMade() - before) / (watch.Milliseconds() / 1000));
    Report("database_kib",
           static_cast<double>(std::filesystem::file_size(owner.DataFolder() / "server.sqlite.good")) / 1024);
}

void MeasureMemory() {
    constexpr int WARM_ROUNDS = 5, ROUNDS = 50;

    TestServer server;
    GameDriver game(server);
    Engine::Window window({.title = "Bench", .vsync = false});
    DrawNowAndThen(game, window);

    game.StartAsReturningPlayer();
    PlayOneRound(game);
    // The peak never falls again, so it is read here, before the later rounds can raise it.
    Report("peak_memory_mib", PeakMemory());

    // One round is already played, so this adds four; the growth is then that of the remaining 45.
    for (int round = 1; round < WARM_ROUNDS; ++round) PlayOneRound(game);
    const double warm = ResidentMemory();
    for (int round = WARM_ROUNDS; round < ROUNDS; ++round) PlayOneRound(game);
    Report("memory_growth_mib", ResidentMemory() - warm);
}

void MeasureStart() {
    Report("first_picture_ms", TimeStarts(FIRST_FRAME_ARGUMENT));
    Report("warm_lobby_ms", TimeStarts(LOBBY_ARGUMENT));
}

void RunToLobby(const char* dataFolder) {
    // True only when the folder was created by this call; later starts find the first one's
    // database and take the other branch.
    const bool isFirstStart = std::filesystem::create_directories(dataFolder);
    Server::Options options = TestServer::DefaultOptions();
    options.databaseFile = std::string(dataFolder) + "/server.sqlite";

    // On the driver's clock, clips and waits take no time but their frames'.
    TestServer server(options);
    GameDriver game(server);
    // The driver comes with a temporary folder, so the given one is opened after it and the
    // preferences are read again from there.
    Engine::Folders::Open(dataFolder);
    Engine::Preferences::Reload();
    Engine::Window window({.title = "Bench", .vsync = false});
    DrawNowAndThen(game, window);

    if (isFirstStart) {
        game.StartAsReturningPlayer();
    } else {
        game.Launch();
        game.ReachLobby();
    }
    window.DrawAndWait();
    AnnounceArrival();
}

void RunFirstFrame(const char* dataFolder) {
    // The second frame begins once the first is on the screen.
    World::On(World::Phase::Poll).Add([frame = 0]() mutable {
        // Exactly 2 and not "at least", so that a frame after the quit request cannot announce
        // again.
        if (++frame != 2) return;

        AnnounceArrival();
        World::RequestQuit();
    });
    Program::RunGame({.dataFolder = dataFolder});
}

}  // namespace Bench
