#pragma once

#include <chrono>

#include "platform/engine/render/window.h"
#include "platform/runtime/delegate.h"

union SDL_Event;

namespace Engine {

/// The real frame loop: it owns the window, feeds its events to Input, steps the World and shows each frame.
class Host {
public:
    /// Opens the window at the Screen's size. Throws, with one line for the player, when that cannot be done.
    explicit Host(const Window::Options& options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Heard each time the host reads the window's events: before every frame, and ten times a second while the World
    /// is paused. What must be answered while the game does not draw listens here.
    Listeners<> whenPolled;

    /// Runs frames, at most Screen::TargetFrameRate() a second, until the window is closed, SIGTERM or SIGINT arrives
    /// or World::RequestQuit() is called; then quits the World. A minimised window pauses it.
    void Run();

    /// Does what a desktop program does when it is started again: the window comes forward and asks for the focus (see
    /// Window::BringForward), and a pause ends at once rather than when the desktop says that the window is back.
    void BringForward();

private:
    void PollEvents();
    void Handle(const SDL_Event& event);
    void Draw();
    void WaitForNextFrame();

    Window window_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace Engine
