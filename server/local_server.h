#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/game/sign_in.h"
#include "server/storage/safekeeping.h"

namespace Server {

class FaultPlan;
class RequestLog;
class Service;

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// The folder that holds cdn/ and builtin/: the program's own in the build tree, or the installed one that lies at
/// the same place from the installed program, wherever the working directory is.
std::filesystem::path ContentFolder();

/// Milliseconds since 1970 in UTC, which is how the protocol counts time.
int64_t SystemTime();

struct Options {
    int port = 0;                                           ///< On loopback; 0 takes a free one.
    std::filesystem::path databaseFile;                     ///< Made when missing. Empty keeps the state in memory.
    bool savedGameExpected = false;                         ///< An empty or missing database is then damage.
    std::vector<KeptSignIn> keptSignIns;                    ///< The game's, which its saved game should hold.
    std::filesystem::path contentFolder = ContentFolder();  ///< Holds cdn/ and builtin/Data/build.json.
    std::function<int64_t()> clock = SystemTime;            ///< Called on the server's threads.
    bool logRequests = false;                               ///< For tests only: the log holds passwords and tokens.
};

/// The game server and its CDN, serving on threads of their own from construction to destruction.
///
///     GET  /manifest/{version}.json
///     GET  /cdn/{file}
///     POST /api/{class}/{method}
class LocalServer {
public:
    /// Throws a std::runtime_error that says what is wrong when the port, the database or the content cannot be had: a
    /// StorageFailure for the database. A damaged database is replaced instead, as GetRecovery() tells.
    explicit LocalServer(Options options);
    ~LocalServer();

    /// "http://127.0.0.1:{port}": the client's base address for the manifest.
    std::string Address() const;
    int Port() const;

    /// What was done to the database at the start.
    const Recovery& GetRecovery() const;

    // For the game in this process alone: no route leads here, so no other program can take an account this way.

    /// The guest's account that was played last, unless the guest's sign-in that the game keeps proves one: what a
    /// game whose sign-in went missing can offer to take back. None on any failure.
    std::optional<GuestAccount> FindLostGuest(const std::string& userId, const std::string& password);
    /// A new sign-in for that user's guest login, in place of the lost one. None on any failure.
    std::optional<Credentials> TakeBackGuest(int64_t user);

    // For tests.

    FaultPlan& Faults();
    RequestLog& Requests();

    /// Puts a maintenance notice, such as {"L":90005000,"P":[]}, into the manifest. The empty text takes it out.
    void SetMaintenance(std::string notice);

    /// While set, every call is refused as coming from a client that must be updated.
    void SetClientOutdated(bool outdated);

protected:
    /// For a test's fixture, which reaches the game without going through its routes.
    Service& Game();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Server
