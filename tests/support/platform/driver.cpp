/*
 * Drives the engine frame by frame on a manual clock and plays the part of the player's fingers,
 * wheel and keyboard. Gestures, waits and timed runs all come down to StepBy, which moves the
 * clock, calls the listeners and then steps the world. Input is queued in InputFeed and takes
 * effect in the next frame, so gestures step after feeding it. Paths are resolved to active nodes,
 * and a tap, drag or wheel turn by path first checks that a finger would really reach its target.
 */
#include "support/platform/driver.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "platform/engine/controls/input_field.h"
#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/texture.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/input_feed.h"
#include "platform/engine/input/pointers.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/text/text.h"
#include "platform/engine/web/web_activity.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "support/platform/node_search.h"

namespace Testing {

using namespace Engine;

namespace {

// Negative, so a gesture does not clash with raw fingers that a test numbers from 0.
constexpr int GESTURE_FINGER = -1;
// Real time, unlike the limits of the waits, which count game time.
constexpr auto WEB_PATIENCE = 60s;

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmarto-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("Cannot make " + pattern);
    return pattern;
}

int FramesIn(Driver::Duration time) {
    // Rounded up, so a wait is never cut short: 200 ms is 12 frames, and 20 ms is 2.
    return CeilToInt(time / Driver::FRAME);
}

/// Why a finger on the node's middle would miss it; empty when it would not.
std::string ObstacleTo(Node& node) {
    const Vec2 point = ScreenCentreOf(node);
    if (!node.IsActiveInTree()) return "is inactive";
    if (!Rect::FromCorners({}, Screen::Size()).Contains(point)) return "is off screen";
    // With pointer events off there is no hit to test, so being active and on screen is enough.
    if (!Pointers::Enabled()) return {};

    const Ref<Node> hit = Pointers::NodeAt(point);
    if (!hit) return "takes no input";

    // A button's label is reached through the button.
    const Ref<Node> target = Pointers::PressTargetOf(node);
    // A hit on a descendant counts, and so does a hit on another part of the same pressable node.
    const bool isReached = hit->IsWithin(node) || (target && target == Pointers::PressTargetOf(hit));
    return isReached ? std::string() : "is hidden or covered; the finger meets " + hit->Path();
}

std::vector<Ref<Node>> RequireActive(std::string_view path) {
    std::vector<Ref<Node>> nodes = FindActive(path);
    if (nodes.empty()) throw Error(Format("No active node at \"{0}\"", path));
    return nodes;
}

}  // namespace

// The folder is opened before the preferences are reloaded, so that they come from the empty
// folder and not from an earlier test. The world is reset before the screen gets its size.
Driver::Driver(int screenWidth, int screenHeight) : dataFolder_(MakeTemporaryFolder()) {
    if (!Clock::IsManual()) Clock::UseManual();
    Folders::Open(dataFolder_);
    Preferences::Reload();
    Pointers::JoinFrameLoop();
    World::Reset();
    Screen::SetSize(screenWidth, screenHeight);
}

Driver::~Driver() {
    // The scene goes before the window that may have drawn it.
    World::Reset();
    window_.reset();
    Preferences::Reload();  // A write of the preferences that is under way finishes before its folder goes.

    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepBy(FRAME);
}

void Driver::StepBy(Duration length) {
    // Waits in real time while the game clock stands still, so a slow reply does not use up a
    // test's limit.
    if (holdsClockForWeb_) AwaitWeb();

    const auto nanoseconds = std::chrono::round<std::chrono::nanoseconds>(length);
    Clock::Advance(nanoseconds);
    // Listeners run even while the world is paused, because the clock has moved all the same.
    beforeFrame(nanoseconds);
    if (!World::IsPaused()) World::Step();
}

void Driver::Run(Duration time) {
    Step(FramesIn(time));
}

void Driver::WaitUntil(const std::function<bool()>& condition, Duration limit, std::string_view what) {
    // The condition is tested before the first frame and again after the last. A limit of 10 s
    // allows 600 frames, and a limit of zero tests once without stepping.
    for (int frames = FramesIn(limit); !condition(); --frames) {
        if (frames <= 0) throw Error(Format("Waited {0} s in vain for {1}", limit.count(), what));
        Step();
    }
}

void Driver::WaitUntilShown(std::string_view path, Duration limit) {
    WaitUntil([&] { return IsShown(path); }, limit, Format("\"{0}\" to show", path));
}

void Driver::WaitUntilGone(std::string_view path, Duration limit) {
    WaitUntil([&] { return !IsShown(path); }, limit, Format("\"{0}\" to go", path));
}

Node& Driver::NodeAt(std::string_view path) const {
    const std::vector<Ref<Node>> nodes = RequireActive(path);
    const auto visible = std::ranges::find_if(nodes, [](const Ref<Node>& node) { return IsVisible(*node); });
    // The list of references ends with this call, so the node returned must be kept alive by the
    // scene.
    return *(visible != nodes.end() ? *visible : nodes.front());
}

bool Driver::IsShown(std::string_view path) const {
    return std::ranges::any_of(FindActive(path), [](const Ref<Node>& node) { return IsVisible(*node); });
}

std::string Driver::TextOf(std::string_view path) const {
    const Node& node = NodeAt(path);
    // An input field on the node itself comes first, so its content is read and not some label
    // below it.
    if (const auto field = node.Get<InputField>()) return field->GetText();

    for (const Ref<Text>& text : node.GetAllInChildren<Text>()) {
        // Text that is disabled or inactive is passed over, even if it comes first.
        if (text->IsActiveAndEnabled()) return text->GetText();
    }
    throw Error("No text at " + node.Path());
}

Shared<Texture> Driver::Screenshot(std::string_view name) {
    // Made at the first screenshot and then kept, so tests that take none create no window.
    if (!window_) window_ = std::make_unique<Window>(Window::Options{.title = "Test", .vsync = false});

    const auto file = std::filesystem::path(Folders::Program()).parent_path() / "screens" / Format("{0}.png", name);
    std::filesystem::create_directories(file.parent_path());
    const Shared<Texture> picture = window_->Screenshot();
    picture->WritePng(file);
    return picture;
}

bool Driver::CanTap(std::string_view path) const {
    return std::ranges::any_of(FindActive(path), [](const Ref<Node>& node) { return ObstacleTo(*node).empty(); });
}

void Driver::Tap(std::string_view path) {
    TapAt(ReachablePointOf(path));
}

void Driver::Tap(Node& node) {
    const std::string obstacle = ObstacleTo(node);
    // Here the caller has chosen the node, so an obstacle is an error and no other match is tried.
    if (!obstacle.empty()) throw Error(Format("{0} {1}", node.Path(), obstacle));
    TapAt(ScreenCentreOf(node));
}

void Driver::TapAt(Vec2 screenPoint) {
    FingerDown(GESTURE_FINGER, screenPoint);
    // A frame between press and release lets the scene see the finger down before it lifts.
    Step();
    FingerUp(GESTURE_FINGER);
    Step();
}

void Driver::Drag(std::string_view path, Vec2 offset, Duration time, Duration rest) {
    const Vec2 from = ReachablePointOf(path);
    // The offset is in design units and the finger moves in pixels, hence the scale.
    const Vec2 to = from + offset * Camera::PixelsPerUnit();
    FingerDown(GESTURE_FINGER, from);
    Step();

    // At least one move, so a drag of zero time still reaches its end point.
    const int frames = std::max(1, FramesIn(time));
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start each time, so the last move lands on the end point. In the
        // default 200 ms, each of 12 frames covers a twelfth of the way.
        FingerMove(GESTURE_FINGER, Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }

    // The finger stays down and still here, which lets a test drag without a fling at the end.
    Run(rest);
    FingerUp(GESTURE_FINGER);
    Step();
}

void Driver::TurnWheel(std::string_view path, float notches) {
    // The wheel acts where the pointer hovers, so the hover must last through the frame and is
    // removed after it.
    InputFeed::Hover(ReachablePointOf(path));
    InputFeed::TurnWheel({0, notches});
    Step();
    InputFeed::Hover(std::nullopt);
}

void Driver::Type(std::string_view text) {
    // Without a field being edited the text would have nowhere to go, so the test stops here.
    if (!Input::WantsText()) throw Error("No input field is being edited");
    InputFeed::Edit({.text = std::string(text)});
    Step();
}

void Driver::PressKey(TextEdit::Kind key, bool shift) {
    InputFeed::Edit({.kind = key, .extend = shift});
    Step();
}

void Driver::Back() {
    InputFeed::PressBack();
    Step();
}

void Driver::FingerDown(int finger, Vec2 screenPoint) {
    InputFeed::Press({TouchSource::Screen, finger}, screenPoint);
}

void Driver::FingerMove(int finger, Vec2 screenPoint) {
    InputFeed::Move({TouchSource::Screen, finger}, screenPoint);
}

void Driver::FingerUp(int finger) {
    InputFeed::Release({TouchSource::Screen, finger});
}

void Driver::KeyFingerDown(int key) {
    InputFeed::PressKeyFinger(key);
}

void Driver::KeyFingerUp(int key) {
    InputFeed::ReleaseKeyFinger(key);
}

void Driver::AwaitWeb() const {
    // The steady clock is needed, as the game clock does not advance during this loop and would
    // never reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + WEB_PATIENCE;
    while (WebActivity::Count() > 0) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("A web request does not end");
        std::this_thread::sleep_for(200us);
    }
}

Vec2 Driver::ReachablePointOf(std::string_view path) const {
    const std::vector<Ref<Node>> nodes = RequireActive(path);
    Ref<Node> reached;
    for (const Ref<Node>& node : nodes) {
        // Skips what a finger cannot reach, and matches inside the node already chosen. If a
        // button and its label both match, in that order, the button is taken and the label is no
        // second candidate.
        if (!ObstacleTo(*node).empty() || (reached && node->IsWithin(*reached))) continue;
        // Two separate reachable nodes make the path ambiguous, and failing is better than tapping
        // whichever came first.
        if (reached) throw Error(Format("\"{0}\" names both {1} and {2}", path, reached->Path(), node->Path()));
        reached = node;
    }

    // With nothing reachable, the error gives the first match and what is in its way.
    if (!reached) throw Error(Format("{0} {1}", nodes.front()->Path(), ObstacleTo(*nodes.front())));
    return ScreenCentreOf(*reached);
}

}  // namespace Testing
