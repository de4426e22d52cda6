/*
 * Runs the sampler scene as a player would, checks that its idle frames allocate no memory, and
 * checks how the host reacts to window events and SIGTERM. The first two drive the scene through
 * Driver, which finds nodes by name; the host tests run the host's own loop, where a Witness
 * component records what the scene is told.
 */
#include <csignal>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/graphics/texture.h"
#include "platform/engine/host.h"
#include "platform/engine/input/input_feed.h"
#include "platform/engine/render/frame_builder.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/world.h"
#include "platform/runtime/error.h"
#include "sampler_scene.h"
#include "support/platform/allocation_counter.h"
#include "support/platform/driver.h"
#include "support/platform/node_search.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(Sampler, IsPlayedThroughByTouchAndKeyboard) {
    Driver game;
    const Sampler& sampler = BuildSampler();
    game.Step();

    game.Drag("List", {0, 250}, 200ms, 500ms);
    EXPECT_EQ(sampler.chosenPiece, -1) << "the row under a drag is not clicked";
    // Row 0 ends 96 into the content, so a scroll of about 250 takes it out of view, while row 8,
    // from 608 to 672, comes into it.
    EXPECT_FALSE(game.IsShown("Row 0"));
    game.Tap("Row 8");
    EXPECT_EQ(sampler.chosenPiece, 8);

    game.Tap("Form/Name");
    game.Type("Clara");
    const auto plain = game.Screenshot("sampler");
    // Compares blue, which is 0x6e in a row's plate but 0x33 in the panel that shows through as
    // the row fades.
    EXPECT_GT(plain->PixelAt(1100, 360).b, plain->PixelAt(1100, 652).b + 20) << "the list fades out at its edge";

    game.Tap("Begin");
    EXPECT_EQ(game.TextOf("Popup/Greeting"), "Welcome, Clara");
    EXPECT_THROW(game.Tap("Begin"), Error) << "the popup covers it";
    game.Run(200ms);
    game.Screenshot("sampler-popup");

    game.Back();
    EXPECT_TRUE(game.CanTap("Begin"));
    // Here the throw is the wanted result: the popup stays closed for the whole second.
    EXPECT_THROW(game.WaitUntilShown("Popup", 1s), Error);
}

TEST(Sampler, AnIdleFrameAllocatesNothing) {
    Driver game;
    BuildSampler();
    game.Step();
    game.Tap("Name");
    game.Type("Clara");
    // With the field in use and the pointer over a button, the idle frames include the blinking
    // caret and the hover state.
    InputFeed::Hover(ScreenCentreOf(game.NodeAt("Begin")));

    FrameBuilder frames;
    const auto idleForOneBlink = [&] {
        for (int i = 0; i < 61; ++i) {
            game.Step();
            frames.Build();
        }
    };
    // A first round lets buffers and caches grow to their working size, so the counted round sees
    // just what a settled frame costs. The frame builder is kept for both rounds for the same
    // reason.
    idleForOneBlink();

    const AllocationCounter allocations;
    idleForOneBlink();
    EXPECT_EQ(allocations.Count(), 0u);
}

/// Notes what the host tells the scene, and runs a step of the test in each frame.
struct Witness : Component {
    Witness(std::vector<std::string>& notes, std::function<void()> eachFrame) : notes(notes), eachFrame(eachFrame) {}

    void EachFrame() override { eachFrame(); }
    void WhenPaused(bool paused) override { notes.push_back(paused ? "paused" : "resumed"); }
    void WhenQuitting() override { notes.push_back("quit"); }

    // Refers to the test's own vector, which the test reads after the run.
    std::vector<std::string>& notes;
    std::function<void()> eachFrame;
};

TEST(Host, PausesWhileMinimisedAndEndsOnSigterm) {
    Host host({.title = "Test", .vsync = false});
    std::vector<std::string> notes;
    int frames = 0;
    Node::Create("Witness").Add<Witness>(notes, [&] {
        if (++frames > 1) {
            std::raise(SIGTERM);
            return;
        }
        // The three are queued together, since a paused host may give no further frame in which to
        // send the restore. Losing focus alone must add no note.
        for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
            SDL_PushEvent(&event);
        }
    });

    host.Run();
    // The signal is raised in the second frame, so a count of 3 would mean that the loop ran on
    // after it.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(notes, (std::vector<std::string>{"paused", "resumed", "quit"}));
}

/// For trying the scene by hand: --gtest_also_run_disabled_tests --gtest_filter=*RealWindow
TEST(Sampler, DISABLED_InARealWindow) {
    // Must come before the host is made, so that SDL picks a real video driver instead of the one
    // named in the environment.
    unsetenv("SDL_VIDEODRIVER");
    Host host({.title = "Sampler"});
    BuildSampler();
    host.Run();
}

}  // namespace
}  // namespace Testing
