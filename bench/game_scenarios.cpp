#include <cstdio>

#include <unistd.h>

#include "app/run_game.h"
#include "core/app/app.h"
#include "meters.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/world.h"
#include "scenarios.h"
#include "support/app/game_driver.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/tour_steps.h"

namespace Bench {

using namespace Testing;
using Engine::World;

namespace {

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
    {
        FrameMeter meter(game);
        std::vector<double> times(3600);
        std::ranges::generate(times, [&] { return meter.Step().microseconds; });
        Report("lobby_frame_p99_us", Percentile(times, 0.99));
    }

    // On the manual clock, clips and waits take no time but their frames'.
    game.Quit();
    const Stopwatch watch;
    game.Launch();
    game.ReachLobby();
    Report("warm_lobby_ms", watch.Milliseconds());
}

void MeasureMemory() {
    constexpr int WARM_ROUNDS = 5, ROUNDS = 50, FRAMES_BETWEEN_DRAWINGS = 20;

    TestServer server;
    GameDriver game(server);
    Engine::Window window({.title = "Bench", .vsync = false});
    game.beforeFrame.Add([&window, frame = 0](auto) mutable {
        if (++frame % FRAMES_BETWEEN_DRAWINGS == 0) window.DrawAndWait();
    });

    game.StartAsReturningPlayer();
    PlayOneRound(game);
    Report("peak_memory_mib", PeakMemory());

    for (int round = 1; round < WARM_ROUNDS; ++round) PlayOneRound(game);
    const double warm = ResidentMemory();
    for (int round = WARM_ROUNDS; round < ROUNDS; ++round) PlayOneRound(game);
    Report("memory_growth_mib", ResidentMemory() - warm);
}

void MeasureFirstPicture() {
    const Driver owner;  // Of a temporary folder.
    const std::string command = Engine::Format("exec /proc/{0}/exe {1} '{2}/game'", getpid(), FIRST_FRAME_ARGUMENT,
                                               owner.DataFolder().string());

    std::vector<double> times(5);
    std::ranges::generate(times, [&] {
        const Stopwatch watch;
        const std::unique_ptr<FILE, decltype(&pclose)> game(popen(command.c_str(), "r"), &pclose);
        if (!game || std::fgetc(game.get()) == EOF) throw Engine::StateError("the game drew nothing");
        return watch.Milliseconds();
    });
    Report("first_picture_ms", Percentile(times, 0.5));
}

void RunFirstFrame(const char* dataFolder) {
    // The second frame begins once the first is on the screen.
    World::On(World::Phase::Poll).Add([frame = 0]() mutable {
        if (++frame != 2) return;

        std::puts("drawn");
        std::fflush(stdout);
        World::RequestQuit();
    });
    Program::RunGame({.dataFolder = dataFolder});
}

}  // namespace Bench
