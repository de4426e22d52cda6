/*
 * Opens web addresses outside the game through the system's launcher, once Apple's sign-in page
 * has had the chance to take the address itself. A plain open reports only that the launcher
 * started. An open with an answer puts the child process in a shared list, which the Poll phase
 * checks until the child exits or its time runs out. Started children are waited for, here or in a
 * thread, so that they do not stay behind as zombies.
 */
#include "platform/services/browser.h"

#include <optional>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/scene/time.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/web/address.h"
#include "platform/runtime/log.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/next_frame.h"

namespace Engine {
namespace {

/// Long enough for the launcher to try every browser it knows, short enough that a player is not kept waiting.
constexpr double LAUNCHER_PATIENCE_SECONDS = 3;

void AnswerNextFrame(const Browser::Answer& answer, bool opened) {
    CallNextFrame([answer, opened] { answer(opened); });
}

/// The system's launcher, with the address as its one argument.
std::optional<pid_t> StartLauncher(const std::string& address) {
    const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error code directly; zero means that a process was started, not
    // that a browser showed anything.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        Log::Warning("No browser could be started for " + address);
        return std::nullopt;
    }
    return child;
}

void ReapLater(pid_t child) {
    // waitpid blocks until the child exits, perhaps for as long as the browser runs, so it gets a
    // thread of its own.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

/// A launcher whose verdict is awaited. It runs for as long as the browser that it started, or ends at once.
struct Launched {
    pid_t child = 0;
    std::string address;
    Browser::Answer answer;
    double patientUntil = 0;  ///< Real seconds.
};

std::vector<Launched>& Awaited() {
    static std::vector<Launched> launched;
    return launched;
}

/// True once the launcher has given its verdict.
bool HasAnswered(const Launched& launched) {
    int status = 0;
    const pid_t ended = waitpid(launched.child, &status, WNOHANG);
    // Started at 10 s, a launcher has until 13 s: exit status 0 at 11 s answers true, status 3
    // answers false, and one still running at 13 s answers true.
    if (ended == 0 && Time::PreciseRealNow() < launched.patientUntil) return false;

    if (ended == 0) ReapLater(launched.child);
    const bool opened = ended == 0 || (ended == launched.child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (!opened) Log::Warning("No browser could show " + launched.address);
    Log::Guard([&] { launched.answer(opened); });
    return true;
}

void CheckLaunchers() {
    // An answer may open another page.
    std::vector<Launched> awaited = std::exchange(Awaited(), {});
    std::erase_if(awaited, HasAnswered);
    // Launchers started by an answer are already in the list; the older ones go back in front of
    // them.
    Awaited().insert(Awaited().begin(), awaited.begin(), awaited.end());
}

void ForgetLaunchers() {
    // The answers are dropped uncalled, but the children still have to be reaped.
    for (const Launched& launched : std::exchange(Awaited(), {})) ReapLater(launched.child);
}

void Await(Launched launched) {
    // The check keeps a second launcher from adding the same callbacks again.
    if (auto& poll = World::On(World::Phase::Poll); !poll.Contains(&CheckLaunchers)) {
        poll.Add(&CheckLaunchers);
        World::On(World::Phase::Reset).Add(&ForgetLaunchers);
    }
    Awaited().push_back(std::move(launched));
}

class DesktopBrowser : public Browser {
    bool Launch(const std::string& address) override {
        if (AppleSignIn::Get().AnswerByLink(address)) return true;

        const std::optional<pid_t> child = StartLauncher(address);
        if (child) ReapLater(*child);
        return child.has_value();
    }

    void LaunchAndAnswer(const std::string& address, Answer answer) override {
        // The answer waits for a frame even here, so the caller does not hear it inside its own
        // call.
        if (AppleSignIn::Get().AnswerByLink(address)) return AnswerNextFrame(answer, true);

        const std::optional<pid_t> child = StartLauncher(address);
        if (!child) return AnswerNextFrame(answer, false);
        Await({.child = *child,
               .address = address,
               .answer = std::move(answer),
               .patientUntil = Time::PreciseRealNow() + LAUNCHER_PATIENCE_SECONDS});
    }
};

bool IsWebAddress(const std::string& address) {
    const std::string scheme = Address::Scheme(address);
    if (scheme == "http" || scheme == "https") return true;

    Log::Warning("Only web addresses are opened, not " + address);
    return false;
}

}  // namespace

std::shared_ptr<Browser> Browser::MakeStandIn() {
    return std::make_shared<DesktopBrowser>();
}

bool Browser::Open(const std::string& address) {
    return IsWebAddress(address) && Get().Launch(address);
}

void Browser::Open(const std::string& address, Answer answer) {
    if (!IsWebAddress(address)) return AnswerNextFrame(answer, false);
    Get().LaunchAndAnswer(address, std::move(answer));
}

void Browser::LaunchAndAnswer(const std::string& address, Answer answer) {
    // Launch runs at once; only its result waits for the next frame.
    AnswerNextFrame(answer, Launch(address));
}

}  // namespace Engine
