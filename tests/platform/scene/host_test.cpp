#include "platform/engine/host.h"

#include "platform/engine/scene/world.h"
#include "support/platform/world_test.h"

using namespace Engine;

namespace {

using HostTest = Testing::WorldTest;

TEST_F(HostTest, APausedGameStillHearsWhatWakesItAndComingForwardEndsThePause) {
    Host host({.title = "Test", .vsync = false});

    // The first poll pauses, as a minimised window does. Polls go on ten times a second; the third brings the window
    // forward, and the next is a frame's.
    int polls = 0, pausedPolls = 0;
    host.whenPolled.Add([&] {
        if (++polls == 1)
            World::SetPaused(true);
        else if (!World::IsPaused())
            World::RequestQuit();
        else if (++pausedPolls == 3)
            host.BringForward();
    });
    host.Run();
    EXPECT_EQ(pausedPolls, 3);
}

}  // namespace
