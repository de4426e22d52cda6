#pragma once

#include <chrono>

#include <gtest/gtest.h>

#include "platform/engine/scene/world.h"
#include "platform/runtime/clock.h"
#include "support/platform/log_capture.h"

namespace Testing {

/// An empty world on the manual clock, for tests that need neither input nor drawing.
class WorldTest : public testing::Test {
protected:
    WorldTest() {
        Engine::Clock::UseManual();
        Engine::World::Reset();
    }

    ~WorldTest() override { Engine::World::Reset(); }

    /// Runs frames of 20 ms.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Clock::Advance(std::chrono::milliseconds(20));
            Engine::World::Step();
        }
    }

    LogCapture log;
};

}  // namespace Testing
