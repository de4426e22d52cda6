/*
 * Feeds raw SDL events in and compares the touches that come out, frame by frame. Send passes each
 * event through FeedDeviceEvent; NextFrame then begins a frame and writes its touches as one
 * string of finger, phase and position. The feed is static, so the fixture resets it before each
 * test.
 */
#include "platform/engine/input/input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/input/device_events.h"
#include "platform/engine/input/input_feed.h"
#include "platform/runtime/format.h"

namespace Engine {
namespace {

class RawInput : public testing::Test {
protected:
    RawInput() {
        InputFeed::Reset();
        Input::KeyFingerPoints points;
        // Each key gets its own x, so a position tells the key: 500 is key 5, 1000 is key 10.
        for (int key = 0; key < Input::KEY_FINGER_COUNT; ++key) points[key] = {100 * key, 50};
        Input::SetKeyFingerPoints(points);
    }

    static void Send(const SDL_Event& event) {
        // The window is 200 by 100 and y is flipped, so a click at y 20 arrives at 80.
        FeedDeviceEvent(event, {{200, 100}, [](glm::vec2 point) { return glm::vec2(point.x, 100 - point.y); }});
    }

    static void Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        Send({.key = {.type = type, .repeat = repeat, .keysym = {.scancode = code}}});
    }

    static std::string NextFrame() {
        InputFeed::BeginFrame();
        std::vector<std::string> touches;
        for (const Touch& touch : Input::Touches()) {
            touches.push_back(
                Format("{0} {1} {2},{3}", touch.fingerId, touch.phase, touch.position.x, touch.position.y));
        }
        return Join("; ", touches);
    }
};

TEST_F(RawInput, AClickWithinOneFrameStillShowsAsATouch) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 20}});
    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 12, .y = 20}});
    EXPECT_EQ(NextFrame(), "0 Began 10,80");
    // The release waits for the next frame, or the press would never be seen.
    EXPECT_EQ(NextFrame(), "0 Ended 12,80");
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(RawInput, AKeyStruckAgainWithinOneFrameIsANewFinger) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_SEMICOLON);
    EXPECT_EQ(NextFrame(), "0 Began 500,50; 1 Began 1000,50");

    Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_SEMICOLON, 1);
    // The second strike gets finger 2 while finger 0 still reports its end; the auto-repeat of the
    // held key starts nothing new.
    EXPECT_EQ(NextFrame(), "0 Ended 500,50; 1 Stationary 1000,50; 2 Began 500,50");

    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(NextFrame(), "1 Canceled 1000,50; 2 Canceled 500,50");
}

TEST_F(RawInput, WithoutMultiTouchThereIsOneFingerAndNoKeys) {
    Input::SetMultiTouch(false);
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8}});
    // The first finger counts alone, and as 0, not 7. Its place is a fraction of the window: 0.5 *
    // 200 = 100, and 100 - 0.25 * 100 = 75.
    EXPECT_EQ(NextFrame(), "0 Began 100,75");
}

}  // namespace
}  // namespace Engine
