/*
 * Runs the game server as a console program. It reads the port and data folder from the command
 * line, derives the database path and keeps one server alive until a signal asks it to stop. The
 * address goes to standard output, notices and errors to standard error, so a launching program
 * can read the address by itself. An exception ends in exit code 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/local_server.h"

namespace {

/// Serves until an interrupt or a request to terminate.
void Serve(const Server::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server::LocalServer server(options);
    const std::string recovery = Describe(server.GetRecovery(), options.databaseFile);
    if (!recovery.empty()) fmt::print(stderr, "velmarto-server: {}\n", recovery);
    fmt::print("{}\n", server.Address());
    // Output to a pipe is buffered, so without the flush a program waiting for the address would
    // not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    // The signal is taken here instead of killing the process, so Serve returns normally and the
    // server's destructor runs.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    Server::Options options;
    std::string dataFolder;

    CLI::App commandLine("Velmarto's local game server and CDN. Prints its address when it is ready.");
    commandLine.add_option("--port", options.port, "Port on loopback (default: a free one)")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--data-dir", dataFolder, "Folder that keeps the players' progress")->required();
    // Leaves main at once for --help or a bad argument, with CLI11's exit code.
    CLI11_PARSE(commandLine, argc, argv);

    options.databaseFile = std::filesystem::path(dataFolder) / "server.sqlite";
    Serve(options);
    return 0;
} catch (const Server::StorageFailure& error) {
    fmt::print(stderr, "velmarto-server: {}\n", error.what());
    if (error.IsDiskFull()) fmt::print(stderr, "velmarto-server: the disk is full; free some space and start again\n");
    if (error.IsReadOnly())
        fmt::print(stderr, "velmarto-server: the saved game cannot be written; make it writable and start again\n");
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmarto-server: {}\n", error.what());
    return 1;
}
