/*
 * Runs staged jobs and progress timers frame by frame and compares the complete list of reported
 * values, so a missing or repeated report fails as well as a wrong one. A job divides its progress
 * evenly among its stages, and a stage can report part of its own share. The job tests need the
 * host node made by the fixture, because the stages are routines that advance with the world's
 * steps.
 */
#include "support/foundation/error_text.h"
#include "support/platform/world_test.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "toolkit/tasks/progress_time_controller.h"
#include "toolkit/tasks/quelt_async_handler.h"

namespace Ext::Quelt3D {
namespace {

using namespace Engine;
using Job = QueltCommonAsyncHandler;
using Base = Async::AbstractAsyncHandler;

Routine Instant(Shared<Base::Input>, Shared<Base::Output>, Shared<Job::SubRoutineOutput>) {
    co_return;
}

Routine Halfway(Shared<Base::Input>, Shared<Base::Output>, Shared<Job::SubRoutineOutput> stage) {
    stage->outSubProgress = 0.5f;
    co_yield NextFrame{};
}

class StagedJobTest : public Testing::WorldTest {
protected:
    StagedJobTest() { Node::Create("Host").Add<CoroutineTaskManager>(); }

    /// Nothing but its own run holds the job.
    void Start(Job::SubRoutines stages) {
        input->signal = MakeShared<Async::CancellableSignal>();
        input->subRoutinesLink = std::move(stages);
        MakeShared<Job>()->Start(input, [this](bool ok) { result = ok; }, [this](float p) { reports.push_back(p); });
    }

    Shared<Job::Input> input = MakeShared<Job::Input>();
    // Empty until the job's end callback runs, which keeps "not finished" apart from "finished
    // with false".
    std::optional<bool> result;
    std::vector<float> reports;
};

TEST_F(StagedJobTest, StagesRunAFrameApartAndShareTheProgress) {
    Start({&Instant, &Halfway, &Instant, &Instant});
    Step(4);
    // Each of four stages is worth 0.25. The second sets its own progress to 0.5, which reads as
    // 0.25 + 0.5 * 0.25 = 0.375 before it ends at 0.5.
    EXPECT_EQ(reports, (std::vector{0.25f, 0.375f, 0.5f, 0.75f, 1.0f}));
    // This checks that there is no result yet: the end is announced one frame after progress
    // reaches 1.
    EXPECT_FALSE(result);

    Step();
    EXPECT_EQ(result, true);
}

TEST_F(StagedJobTest, CancellingEndsTheJobAtItsNextResume) {
    Start({&Halfway, &Instant});
    Async::CancellableSignal::Cancel(input->signal);
    Step(5);

    EXPECT_EQ(result, false);
    // The one report is half of the first of two stages. The second stage never starts.
    EXPECT_EQ(reports, std::vector{0.25f});
}

TEST_F(StagedJobTest, BadInputsAreRefused) {
    const auto errorOf = [](Shared<Base::Input> bad) {
        return Testing::ErrorText([&] { MakeShared<Job>()->Start(bad); });
    };

    EXPECT_TRUE(errorOf(nullptr).starts_with("QUELT_ASYNC_HANDER_INVALID_INPUT:QueltCommonAsyncHandler,"));
    EXPECT_TRUE(errorOf(MakeShared<Base::Input>()).starts_with("QUELT_COMMON_ASYNC_HANDER_INVALID_INPUT:"));
    // The fixture's input has the right type but no stages, as Start was not called to fill them
    // in.
    EXPECT_EQ(errorOf(input), "QUELT_ASYNC_HANDER_SUBROUTINE_IS_NULL:QueltCommonAsyncHandler");
}

using ProgressTimerTest = Testing::WorldTest;

TEST_F(ProgressTimerTest, ClampsLoopsPausesAndReadsZeroWhileInactive) {
    auto& timer = Node::Create("Timer").Add<ProgressTimer>();
    EXPECT_EQ(timer.Progress(), 0);
    timer.duration = 2;

    // At 0.02 seconds a step this is 3 seconds, past the duration of 2, so progress is held at 1.
    Step(150);
    EXPECT_EQ(timer.Progress(), 1);
    // The time beyond the duration is kept: with looping on, 3 / 2 = 1.5 reads as 0.5. Without the
    // pause, ten more steps would bring it to 0.6.
    timer.loop = timer.pause = true;
    Step(10);
    EXPECT_NEAR(timer.Progress(), 0.5, 1e-4);

    timer.ifInactiveThenAlwaysZero = true;
    timer.SetEnabled(false);
    EXPECT_EQ(timer.Progress(), 0);
}

TEST_F(ProgressTimerTest, TheControllerReportsEachPlayFromZeroToItsFirstOne) {
    Ref<ProgressTimer> timer;
    const auto node = Builder::Build("Timers", nullptr,
                                     [&](Builder root) { timer = root.Add<ProgressTimeController>().AddTimer(0.05f); });
    std::vector<int> percents;
    node->Get<ProgressTimeController>()->TimeListener().Add([&](int, float progress) {
        percents.push_back(RoundToInt(progress * 100));
        // Restarts the timer from inside its own listener, once, at the first 100.
        if (percents.size() == 4) timer->Play();
    });

    Step(2);
    timer->Play();
    Step(10);
    // Each step adds 0.02 / 0.05, or 40 percent, and the third is capped at 100. Steps are left
    // over after the second 100, yet it is not reported again.
    EXPECT_EQ(percents, (std::vector{0, 40, 80, 100, 0, 40, 80, 100}));
}

}  // namespace
}  // namespace Ext::Quelt3D
