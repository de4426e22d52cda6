#include "support/platform/driver.h"

#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/web/web_activity.h"

namespace Testing {
namespace {

TEST(TestDriver, StartsNoFrameWhileATransferIsUnderWay) {
    Driver game;
    int transfersAtFrame = -1;
    game.beforeFrame.Add([&](std::chrono::nanoseconds) { transfersAtFrame = Engine::WebActivity::Count(); });

    const std::jthread transfer([activity = std::make_unique<Engine::WebActivity>()]() mutable {
        std::this_thread::sleep_for(30ms);
        activity.reset();
    });
    game.Step();
    EXPECT_EQ(transfersAtFrame, 0);
}

}  // namespace
}  // namespace Testing
