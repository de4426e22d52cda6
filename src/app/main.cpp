/*
 * Parses the command line, then prints a notice or runs the game; a standard exception becomes one
 * line on standard error and a failing exit status.
 */
#include <cstdio>
#include <cstdlib>

#include "app/run_game.h"

int main(int argc, char** argv) try {
    const auto request = Program::ParseCommandLine(argc, argv);
    if (const auto* notice = std::get_if<Program::Notice>(&request)) {
        std::puts(notice->text.c_str());
        return EXIT_SUCCESS;
    }
    return Program::RunGame(std::get<Program::Options>(request));
} catch (const std::exception& error) {
    std::fprintf(stderr, "velmarto: %s\n", error.what());
    return EXIT_FAILURE;
}
