/*
 * Starts the real program on a folder that it cannot write to and checks its message, its exit
 * status and that the files stay as they were. Start runs the program through a shell and collects
 * its standard error, and FilesBelow takes the picture of the folder before and after.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "server/local_server.h"
#include "server/protocol/crypto.h"
#include "support/server/unwritable.h"

namespace {

namespace fs = std::filesystem;

/// What the game says on the standard error when a player starts it on `data`, and how it ends. Without a display, as
/// from a terminal, its window of the failure shows nowhere.
std::pair<int, std::string> Start(const fs::path& data) {
    // The order of the redirections counts: standard error goes to the pipe first, and only then
    // is standard output dropped. The other way round both would be lost. Leak detection is off
    // because its report would mix into the message and change the exit status.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 '" +
                                (Server::ProgramFolder() / "velmarto").string() + "' --data-dir '" + data.string() +
                                "' 2>&1 >/dev/null";
    std::string said;
    FILE* pipe = popen(command.c_str(), "r");
    // An int keeps the end of the stream apart from a byte of 0xFF.
    for (int c = 0; pipe && (c = std::fgetc(pipe)) != EOF;) said += static_cast<char>(c);
    const int status = pipe ? pclose(pipe) : -1;
    // -1 stands for a pipe that did not open as well as for a command that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

// Two results are equal when the same paths hold the same bytes; folders themselves are not
// listed.
std::map<fs::path, std::string> FilesBelow(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream stream(entry.path(), std::ios::binary);
        if (entry.is_regular_file()) files[entry.path()] = std::string(std::istreambuf_iterator<char>(stream), {});
    }
    return files;
}

TEST(DataFolder, AFolderThatCannotBeWrittenIsNamedWithWhatToDoAndNothingInItChanges) {
    const fs::path data = fs::temp_directory_path() / ("velmarto-data-" + Server::MakeSecret());
    // A player's state folder, and a data folder that holds nothing yet.
    const std::pair<fs::path, fs::path> cases[] = {{data / "state", data / "state"}, {data, data / "documents"}};
    // `stopped` is made unwritable and `named` is what the message must name. In the second case
    // the state folder exists already, so it is the documents folder that cannot be made.
    for (const auto& [stopped, named] : cases) {
        fs::create_directories(data / "state");
        std::ofstream(data / "state/preferences.json") << R"({"texts": {}})";
        const auto before = FilesBelow(data);
        {
            // The inner block ends this before the files are compared and removed.
            const Testing::Unwritable unwritable(stopped);
            const auto [status, said] = Start(data);
            EXPECT_EQ(status, EXIT_FAILURE) << said;
            // The pattern has to match all of the output, so one more line on the standard error
            // fails the test.
            EXPECT_THAT(said, testing::MatchesRegex("velmarto: Cannot write to the folder " + named.string() +
                                                    " \\([^)]+\\), so nothing could be saved\\. Make that folder "
                                                    "writable, or start the game with --data-dir and another "
                                                    "folder\\.\n"));
        }
        EXPECT_EQ(FilesBelow(data), before) << stopped;
        fs::remove_all(data);
    }
}

}  // namespace
