/*
 * Runs the main loop around the window. Each turn polls events, steps the world, matches text
 * input to what is wanted, and sleeps until the next frame is due; the world calls Draw in its
 * Draw phase to present the window. While paused, a turn only waits for an event. A signal, a quit
 * event or the world's own request ends the loop, and World::Quit follows.
 */
#include "platform/engine/host.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/engine/input/device_events.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/pointers.h"
#include "platform/engine/scene/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/log.h"

namespace Engine {
namespace {

constexpr int PAUSED_POLL_MILLISECONDS = 100;

/// Under vsync the cap is a little loose, so that a display of about the target rate sets the pace alone.
constexpr double VSYNC_SLACK = 0.97;

std::atomic<bool> signalled = false;

void HandleSignals(void (*handler)(int)) {
    // A signal left from an earlier host must not end the next one at once.
    signalled = false;
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

/// Text input stays off during a play, where an input method would swallow the finger keys.
void FollowTextInput() {
    const bool wanted = Input::WantsText();
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;

    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Host::Host(const Window::Options& options) : window_(options) {
    HandleSignals([](int) { signalled = true; });
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Pointers::JoinFrameLoop();
    World::On(World::Phase::Draw).Add({this, &Host::Draw});
}

Host::~Host() {
    // The world would otherwise go on calling a host that is gone.
    World::On(World::Phase::Draw).Remove({this, &Host::Draw});
    HandleSignals(SIG_DFL);
}

void Host::Run() {
    for (PollEvents(); !signalled && !World::IsQuitRequested(); PollEvents()) {
        if (World::IsPaused()) {
            // With a null event, SDL waits but leaves the event queued for PollEvents. The timeout
            // lets a signal be noticed, and whenPolled run, about ten times a second.
            SDL_WaitEventTimeout(nullptr, PAUSED_POLL_MILLISECONDS);
            continue;
        }
        World::Step();
        FollowTextInput();
        WaitForNextFrame();
    }
    World::Quit();
}

void Host::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    Log::Guard(whenPolled);
}

void Host::BringForward() {
    window_.BringForward();
    World::SetPaused(false);
}

void Host::Handle(const SDL_Event& event) {
    FeedDeviceEvent(event, {window_.Size(), [this](Vec2 point) { return window_.ToScreen(point); }});
    if (event.type == SDL_QUIT) World::RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return;

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            World::SetPaused(true);
            Preferences::Save();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: World::SetPaused(false); break;
        default: break;
    }
}

void Host::Draw() {
    window_.Present();
}

void Host::WaitForNextFrame() {
    const int rate = Screen::TargetFrameRate();
    if (rate <= 0) return;

    // At 60 frames a second the period is 16.7 ms, or 16.2 ms under vsync, where a 60 Hz display
    // has already waited longer and no sleep is added.
    const std::chrono::duration<double> period((window_.HasVsync() ? VSYNC_SLACK : 1.0) / rate);
    nextFrame_ += std::chrono::duration_cast<std::chrono::nanoseconds>(period);
    // After a late frame the schedule restarts from now, so lost time is not made up by a burst of
    // frames.
    nextFrame_ = std::max(nextFrame_, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace Engine
