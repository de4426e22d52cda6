/*
 * Tests when the test driver lets a frame begin and which signal handlers it leaves in place.
 */
#include "support/platform/driver.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/web/web_activity.h"

namespace Testing {
namespace {

TEST(TestDriver, StartsNoFrameWhileATransferIsUnderWay) {
    Driver game;
    int transfersAtFrame = -1;
    game.beforeFrame.Add([&](std::chrono::nanoseconds) { transfersAtFrame = Engine::WebActivity::Count(); });

    // The activity is made in the capture, before the thread exists, so Step cannot run ahead of
    // it. The frame callback must then read 0; a result of -1 would mean that no frame ran.
    const std::jthread transfer([activity = std::make_unique<Engine::WebActivity>()]() mutable {
        std::this_thread::sleep_for(30ms);
        activity.reset();
    });
    game.Step();
    EXPECT_EQ(transfersAtFrame, 0);
}

TEST(TestDriver, LeavesSigtermAndSigintToEndTheProgram) {
    Driver game;
    game.Screenshot("driver_signals");
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction action{};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_TRUE(action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) << "signal " << signal;
    }
}

}  // namespace
}  // namespace Testing
