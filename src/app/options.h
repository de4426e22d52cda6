#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Program {

/// What the command line asks of this run.
struct Options {
    std::optional<std::filesystem::path> dataFolder;  ///< The XDG folders when absent.
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string server;  ///< Without a final slash. Empty for the local server.
    std::string link;    ///< A "velmarto://" link, or empty.
};

/// The answer to `--help` or `--version`: print it and end.
struct Notice {
    std::string text;
};

/// Throws, with one line for the player, on a wrong option.
std::variant<Options, Notice> ParseCommandLine(int argc, const char* const* argv);

}  // namespace Program
