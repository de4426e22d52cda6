#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/key_values.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/services/credentials.h"
#include "support/platform/driver.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// The output of a shell command, or nothing when it fails.
std::optional<std::string> Shell(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char block[256];
    while (const size_t count = std::fread(block, 1, sizeof block, pipe)) output.append(block, count);
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

/// A desktop's keyring on a session bus of its own, in a home of its own, which the test locks, unlocks and stops. The
/// test's own process never opens the bus, which would stay open for the process's life: each start of the game runs
/// in a process of its own, as a player's next start does.
class PrivateKeyring {
public:
    explicit PrivateKeyring(const fs::path& home) {
        fs::create_directories(home / "run");
        fs::permissions(home / "run", fs::perms::owner_all);
        Set("HOME", home.string());
        Set("XDG_DATA_HOME", (home / "data").string());
        Set("XDG_RUNTIME_DIR", (home / "run").string());
        Set("DISPLAY", std::nullopt);

        const auto started = Shell("dbus-daemon --session --fork --print-address=1 --print-pid=1");
        char address[512] = {};
        if (!started || std::sscanf(started->c_str(), "%511s %d", address, &busProcess_) != 2)
            throw std::runtime_error("no session bus");
        Set("DBUS_SESSION_BUS_ADDRESS", address);
    }

    ~PrivateKeyring() {
        StopBus();
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void Unlock() const { Must("printf pw | gnome-keyring-daemon --replace --unlock --components=secrets"); }

    void Lock() const {
        Must(
            "gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets --method "
            "org.freedesktop.Secret.Service.Lock \"['/org/freedesktop/secrets/collection/login']\"");
    }

    /// The bus stays, and starts the keyring again, locked, when the game next asks for it.
    void StopKeyring() const {
        const auto owner = Shell(
            "gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus --method "
            "org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.secrets 2>/dev/null");
        int process = 0;
        if (owner && std::sscanf(owner->c_str(), "(uint32 %d", &process) == 1 && process > 0)
            Shell(fmt::format("kill {}", process));
    }

    void StopBus() {
        if (busProcess_ <= 0) return;
        StopKeyring();
        Shell(fmt::format("kill {}", busProcess_));
        busProcess_ = 0;
    }

private:
    static void Must(const std::string& command) {
        if (!Shell(command + " >/dev/null 2>&1")) throw std::runtime_error("failed: " + command);
    }

    void Set(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    int busProcess_ = 0;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

constexpr const char* START_VARIABLE = "VELMARTO_KEYRING_TEST_START";
constexpr const char* GOOD_COPY_VARIABLE = "VELMARTO_KEYRING_TEST_GOOD_COPY";

/// A start of the game on a folder whose credentials are in the keyring, in a process of its own: what it reads, and
/// what a commit of `committed` then does. With a `goodCopy`, the folder keeps them in the file instead, of which only
/// the last good copy is left, holding that token.
std::string StartAgain(const std::string& committed = "", const std::string& goodCopy = "") {
    const auto said =
        Shell(fmt::format("{}='{}' {}='{}' BUS=\"$DBUS_SESSION_BUS_ADDRESS\" '{}' --gtest_filter=KeyringStart.* 2>&1",
                          START_VARIABLE, committed.empty() ? "-" : committed, GOOD_COPY_VARIABLE, goodCopy,
                          fs::read_symlink("/proc/self/exe").string()));
    const size_t begin = said ? said->find('<') : std::string::npos;
    return begin == std::string::npos ? "nothing" : said->substr(begin + 1, said->find('>', begin) - begin - 1);
}

class Keyring : public testing::Test {
protected:
    void SetUp() override {
        if (!Shell("command -v dbus-daemon gnome-keyring-daemon gdbus >/dev/null"))
            GTEST_SKIP() << "needs dbus-daemon, gnome-keyring-daemon and gdbus";
    }

    Testing::Driver game;
};

TEST_F(Keyring, OneThatCannotBeReachedIsToldFromAMissingItemAndItsSignInIsNeverWrittenOver) {
    PrivateKeyring keyring(game.DataFolder() / "home");
    keyring.Unlock();
    EXPECT_EQ(StartAgain("guest"), "token=none damaged=true unreachable=false committed=true");

    keyring.Lock();
    EXPECT_EQ(StartAgain("new guest"), "token=none damaged=false unreachable=true committed=false");
    keyring.StopKeyring();
    EXPECT_EQ(StartAgain(), "token=none damaged=false unreachable=true");

    keyring.Unlock();
    EXPECT_EQ(StartAgain(), "token=guest damaged=false unreachable=false");

    keyring.StopBus();
    EXPECT_EQ(StartAgain(), "token=none damaged=false unreachable=true");
}

TEST_F(Keyring, AFolderThatKeepsItsSignInsInTheFileReadsItsGoodCopyAndCommitsThereWhileAKeyringAnswers) {
    PrivateKeyring keyring(game.DataFolder() / "home");
    keyring.Unlock();
    EXPECT_EQ(StartAgain("new guest", "guest"),
              "token=guest damaged=false unreachable=false committed=true file=new guest mark=false");
}

/// The other side of StartAgain, which runs only there.
TEST(KeyringStart, SaysWhatItReads) {
    const char* committed = std::getenv(START_VARIABLE);
    if (!committed) GTEST_SKIP() << "a step of Keyring.*";
    // The test program's start took the bus away.
    setenv("DBUS_SESSION_BUS_ADDRESS", std::getenv("BUS"), 1);

    const Testing::Driver game;
    const char* given = std::getenv(GOOD_COPY_VARIABLE);
    const std::string goodCopy = given ? given : "";
    if (goodCopy.empty()) {
        ReplaceWholeFile(Folders::State() + "/credentials.keyring", "keyring test item");
    } else {
        KeyValues kept;
        kept.Set("token", goodCopy);
        ReplaceWholeFile(Folders::State() + "/credentials.json.good", kept.Serialize());
    }
    Credentials::Reload();
    std::string seen = fmt::format("token={} damaged={} unreachable={}", Credentials::GetString("token", "none"),
                                   Credentials::IsDamaged(), Credentials::IsKeyringUnreachable());
    if (std::string(committed) != "-") {
        Credentials::SetString("token", committed);
        seen += fmt::format(" committed={}", Credentials::Commit());
    }
    if (!goodCopy.empty()) {
        const auto file = KeyValues::Parse(ReadWholeFile(Folders::State() + "/credentials.json").value_or(""));
        seen += fmt::format(" file={} mark={}", file ? file->Get("token", std::string("none")) : "none",
                            fs::exists(Folders::State() + "/credentials.keyring"));
    }
    std::printf("<%s>\n", seen.c_str());
    std::fflush(stdout);
    // Past the leak check, which the bus's library would fail.
    std::_Exit(0);
}

}  // namespace
