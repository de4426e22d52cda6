#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/present/present.h"
#include "support/native/manual_mixer.h"
#include "support/platform/driver.h"
#include "support/server/test_server.h"

namespace Testing {

/// The whole game, wired as the program wires it, in the hands of a player. Steps of one feature are free functions
/// that take it, each feature's in a file of its own.
class GameDriver : public Driver {
public:
    explicit GameDriver(TestServer& server);
    ~GameDriver();

    // Starting. The two that say "Start" end in an idle lobby.

    /// Signs up by hand, accepts the terms, and reads the tutorial and the news.
    void StartAsNewGuest(const std::string& nickname = "Clara");
    /// The quick way in, as the guest "Clara", who has seen the tutorial and the news. `prepare` runs once the server
    /// has that user: `game.StartAsReturningPlayer([&] { server.SetGold(500); })`.
    void StartAsReturningPlayer(const std::function<void()>& prepare = {});
    /// After a Launch, the rest of that: the remembered guest signs in and reaches the lobby.
    void SignInAsReturningPlayer();

    /// Runs the program, and returns before its first frame. What became of the server's database at its start is told
    /// as the program tells it.
    void Launch();
    /// Ends the program as closing its window does. A later Launch finds the same data folder.
    void Quit();
    /// Ends the program as a kill or a power cut does: nothing is saved on the way out, and a later Launch finds what
    /// had reached the disk.
    void Kill();
    /// Quits, launches, and goes on to the lobby.
    void Relaunch();
    /// While the program is not running: gives the next Launch an empty data folder.
    void MoveToNewDevice();
    /// While the program is not running: has the next Launch sign in as that guest, with the preferences on the disk.
    void RememberGuest(const TestServer::Guest& guest);

    /// From the first nickname popup until the name is confirmed.
    void ChooseNickname(const std::string& nickname);
    /// Waits until the lobby is idle, and answers every notice on the way with OK. An error popup throws.
    void ReachLobby();

    // Waiting.

    /// Until that present is open and nothing keeps the player from touching it.
    template <class T>
    T& WaitFor(Duration limit = 30s) {
        return static_cast<T&>(WaitForPresent(Program::Core::PresentType::Of<T>(), limit));
    }
    /// Until the popup whose template's name ends in `name`, such as "LoginPopup", shows.
    void WaitForPopup(std::string_view name, Duration limit = 30s);
    /// Until no request, wait, fade, indicator or change of present is under way.
    void WaitUntilSettled(Duration limit = 10s);
    /// Until a soft restart that has been asked for is complete.
    void WaitForRestart();

    /// Waits until a finger can reach the node, and taps it.
    void Tap(std::string_view path);
    using Driver::Tap;
    /// Lets what is easing in arrive, then writes build/screens/NAME.png.
    void Shoot(std::string_view name, Duration settle = 500ms);

    bool IsRunning() const { return isRunning_; }
    TestServer& Server() const { return server_; }
    ManualMixer& Mixer() { return mixer_; }

private:
    Program::Core::Present& WaitForPresent(Program::Core::PresentType present, Duration limit);
    void DismissNotice();

    TestServer& server_;
    ManualMixer mixer_;
    bool isRunning_ = false;
    int devices_ = 0;
};

}  // namespace Testing
