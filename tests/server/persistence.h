#pragma once

#include <atomic>
#include <csignal>
#include <fstream>

#include <unistd.h>

#include "server_test.h"

namespace Testing {

namespace fs = std::filesystem;

/// The server as a program of its own, which is killed without warning. What it says on stderr goes to `errors`.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& folder, const fs::path& errors = "/dev/null") {
        const std::string command = "echo $$; exec '" + (Server::ProgramFolder() / "velmarto-server").string() +
                                    "' --data-dir '" + folder.string() + "' 2>'" + errors.string() + "'";
        output_ = popen(command.c_str(), "r");
        EXPECT_EQ(fscanf(output_, "%d http://127.0.0.1:%d", &process_, &port), 2);
    }

    ~ServerProcess() {
        if (process_ > 0) kill(process_, SIGKILL);
        pclose(output_);
    }

    int port = 0;

private:
    FILE* output_ = nullptr;
    pid_t process_ = 0;
};

inline std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A server on a database in a folder of its own, started again as often as a test likes.
class Persistence : public ServerTest {
protected:
    ~Persistence() override {
        lasting.reset();
        fs::remove_all(folder);
    }

    /// Points the client at a new server on the folder's database.
    void Restart(std::chrono::milliseconds later = 0ms, bool expected = false) {
        Server::Options options = TestServer::DefaultOptions();
        options.clock = [this] { return now.load(); };
        options.databaseFile = database;
        options.savedGameExpected = expected || !keptSignIns.empty();
        options.keptSignIns = keptSignIns;
        lasting.reset();
        lasting.emplace(options).AdvanceClock(later);
        client.port = lasting->Port();
    }

    const Server::Recovery& Recovery() const { return lasting->GetRecovery(); }

    /// The files of the folder that were set aside, by name.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(folder)) {
            const std::string name = file.path().filename();
            if (name.find(".damaged-") != name.npos) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    /// The good copies: the newest, and the generations before it.
    std::vector<fs::path> Copies() const {
        std::vector<fs::path> copies;
        for (const auto& file : fs::directory_iterator(folder)) {
            const std::string name = file.path().filename();
            if (name == "server.sqlite.good" ||
                (name.starts_with("server.sqlite.good-") && name.find('.', 19) == name.npos))
                copies.push_back(file.path());
        }
        std::ranges::sort(copies);
        return copies;
    }

    void RemoveCopies() const {
        for (const fs::path& copy : Copies()) fs::remove(copy);
    }

    const fs::path folder = fs::temp_directory_path() / ("velmarto-server-" + Server::MakeSecret());
    const fs::path database = folder / "server.sqlite";
    const fs::path goodCopy = folder / "server.sqlite.good";
    std::vector<Server::KeptSignIn> keptSignIns;  ///< What the game would tell the next Restart.
    /// The clock of every server that Restart makes, in milliseconds since 1970, for a test to move on.
    std::atomic<int64_t> now = TestServer::START_TIME;
    std::optional<TestServer> lasting;
};

/// Each does to a file what a crash, a bad disk or a careless hand might.
inline const std::pair<const char*, std::function<void(const fs::path&)>> DAMAGES[] = {
    {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"overwritten", [](const fs::path& file) { std::ofstream(file, std::ios::binary) << "velmarto"; }},
    {"a damaged header",
     [](const fs::path& file) {
         std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << "SQLite format 2";
     }},
    {"a damaged page",
     [](const fs::path& file) {
         std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
         stream.seekp(4096);
         stream << std::string(4096, '\xff');
     }},
};

}  // namespace Testing
