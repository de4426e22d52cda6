#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/input/text_edit.h"
#include "platform/engine/scene/node.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"
#include "support/platform/log_capture.h"

namespace Engine {
class Texture;
class Window;
}  // namespace Engine

namespace Testing {

using namespace std::chrono_literals;

/// Runs the real frame loop without a display, on a manual clock, and touches the screen as a player does.
///
/// Make it before anything else of the test. It starts an empty World and a temporary data folder, removes both at its
/// end, and fails the test for any logged error that was not taken from Log(). What cannot be done (a node that is
/// missing or covered, a wait that runs out) throws, which ends the test. For paths, see FindActive.
class Driver {
public:
    using Duration = std::chrono::duration<double>;
    static constexpr std::chrono::nanoseconds FRAME{16'666'667};

    explicit Driver(int screenWidth = 1280, int screenHeight = 720);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Time.

    /// Called with each frame's length after the clock has moved and before the frame runs: pull the mixer here.
    Engine::Listeners<std::chrono::nanoseconds> beforeFrame;

    void Step(int frames = 1);
    /// One frame of any length.
    void StepBy(Duration length);
    void Run(Duration time);
    /// Steps until the condition holds, for at most `limit` of game time. `what` names it in the failure.
    void WaitUntil(const std::function<bool()>& condition, Duration limit = 10s, std::string_view what = "a condition");
    void WaitUntilShown(std::string_view path, Duration limit = 10s);
    void WaitUntilGone(std::string_view path, Duration limit = 10s);
    /// On at first: no frame starts while a web request is under way. Switch it off to test a stalled server.
    void SetHoldsClockForWeb(bool holds) { holdsClockForWeb_ = holds; }

    // Looking.

    /// The first node of that path that is visible, or else the first that is active.
    Engine::Node& NodeAt(std::string_view path) const;
    /// The first T at or below that node.
    template <class T>
    T& Get(std::string_view path) const {
        return *NodeAt(path).GetInChildren<T>();
    }
    bool IsShown(std::string_view path) const;
    /// The text of the input field at that node, or else of the first text at or below it.
    std::string TextOf(std::string_view path) const;
    /// Draws the scene as it is, writes build/screens/NAME.png and gives the pixels.
    Engine::Shared<Engine::Texture> Screenshot(std::string_view name);

    // Gestures. Each runs the frames that it takes.

    /// Whether a finger on the middle of such a node would reach it.
    bool CanTap(std::string_view path) const;
    /// Taps the one node of that path that a finger can reach. While pointer events are off, any on screen counts.
    void Tap(std::string_view path);
    void Tap(Engine::Node& node);
    void TapAt(Engine::Vec2 screenPoint);
    /// Drags from the node's middle by `offset` design units (y up), rests for `rest`, and lifts.
    void Drag(std::string_view path, Engine::Vec2 offset, Duration time = 200ms, Duration rest = {});
    /// Positive notches turn the wheel away from the player.
    void TurnWheel(std::string_view path, float notches);
    /// Types into the field that is being edited.
    void Type(std::string_view text);
    /// With `shift`, the arrows, Home and End select.
    void PressKey(Engine::TextEdit::Kind key, bool shift = false);
    void Back();

    // Raw fingers, in screen pixels. They show in the next frame; none of these runs one.

    void FingerDown(int finger, Engine::Vec2 screenPoint);
    void FingerMove(int finger, Engine::Vec2 screenPoint);
    void FingerUp(int finger);
    /// `key` counts from 0 (A) to 10 (;).
    void KeyFingerDown(int key);
    void KeyFingerUp(int key);

    LogCapture& Log() { return log_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

private:
    void AwaitWeb() const;
    Engine::Vec2 ReachablePointOf(std::string_view path) const;

    LogCapture log_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<Engine::Window> window_;
    bool holdsClockForWeb_ = true;
};

}  // namespace Testing
