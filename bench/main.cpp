/*
 * Picks what this process does from its arguments. With a start argument and a folder it is the
 * program that MeasureStart times; with a scenario's name it runs that one here; with nothing it
 * runs each in a child of its own and fails if one of them failed.
 */
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/log.h"
#include "scenarios.h"

namespace {

// The name must be a literal, since RunAndExit prints it as a C string.
struct Scenario {
    std::string_view name;
    void (*run)();
};

constexpr Scenario SCENARIOS[] = {
    {"play", &Bench::MeasurePlay},   {"chart", &Bench::MeasureChartLength}, {"lobby", &Bench::MeasureLobby},
    {"start", &Bench::MeasureStart}, {"memory", &Bench::MeasureMemory},     {"copies", &Bench::MeasureCopies},
};

void ShowErrorsOnly(Engine::Log::Level level, std::string_view line) {
    if (level == Engine::Log::Level::Error) std::fprintf(stderr, "error: %s\n", std::string(line).c_str());
}

// Never returns, so a forked child cannot go on with its parent's loop over the scenarios.
[[noreturn]] void RunAndExit(const Scenario& scenario) {
    try {
        scenario.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmarto-bench: %s: %s\n", scenario.name.data(), error.what());
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

// A process each keeps one scenario's peak memory and global state out of the next. A failed fork,
// a signal or a nonzero exit all count as failure.
bool RunApart(const Scenario& scenario) {
    const pid_t child = fork();
    if (child == 0) RunAndExit(scenario);

    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

/// Runs every scenario, or the one that is named.
int main(int argc, char** argv) {
    // Set before anything is started, so that forked children and the timed starts inherit them.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

    Engine::Log::SetSink(&ShowErrorsOnly);

    const std::string_view wanted = argc > 1 ? argv[1] : "";
    if (argc > 2 && (wanted == Bench::FIRST_FRAME_ARGUMENT || wanted == Bench::LOBBY_ARGUMENT)) {
        wanted == Bench::LOBBY_ARGUMENT ? Bench::RunToLobby(argv[2]) : Bench::RunFirstFrame(argv[2]);
        return EXIT_SUCCESS;
    }
    // Counting, unlike all_of, goes on after a failure, so the other scenarios still report.
    if (wanted.empty()) return std::ranges::count_if(SCENARIOS, RunApart) == std::ssize(SCENARIOS) ? 0 : EXIT_FAILURE;

    const auto scenario = std::ranges::find(SCENARIOS, wanted, &Scenario::name);
    if (scenario != std::end(SCENARIOS)) RunAndExit(*scenario);

    std::fputs("usage: velmarto-bench [play|chart|lobby|start|memory|copies]\n", stderr);
    return EXIT_FAILURE;
}
