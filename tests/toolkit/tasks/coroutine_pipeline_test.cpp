/*
 * Runs lists of coroutine steps that append letters to a string carried by the run, so the final
 * string records which steps ran and in what order. The done callback adds the outcome last. A
 * CoroutineTaskManager must exist before a run starts, or no step is executed.
 */
#include "toolkit/tasks/coroutine_pipeline.h"

#include "platform/engine/scene/node.h"
#include "support/platform/world_test.h"

namespace Ext::Quelt3D {
namespace {

using Engine::Routine;
using Pipeline = CoroutinePipeline<std::string>;
using Run = Pipeline::HandlerPtr;

Routine Plain(Run run) {
    run->Argument() += 'p';
    co_return;
}

// The handle is passed by value so that the coroutine frame keeps its own copy across the yield.
Routine Waits(Run run) {
    co_yield Engine::NextFrame{};
    run->Argument() += 'w';
}

Routine Completes(Run run) {
    run->Complete();
    co_return;
}

Routine JumpsToPlain(Run run) {
    run->GoTo(&Plain);
    // The run leaves this routine at the yield, so the line after it must not reach the trace.
    co_yield Engine::NextFrame{};
    run->Argument() += "not dropped";
}

Routine Cancels(Run run) {
    run->Cancel();
    co_return;
}

Routine CancelsAndWaits(Run run) {
    run->Cancel();
    co_yield Engine::NextFrame{};
}

using CoroutinePipelineTest = Testing::WorldTest;

TEST_F(CoroutinePipelineTest, StepsFollowJumpCompleteAndCancel) {
    Engine::Node::Create("Tasks").Add<CoroutineTaskManager>();
    // The null step is skipped, and the jump passes over Waits. A cancelled step that returns
    // still gets its callback; one that cancels and then yields leaves the trace empty.
    const struct {
        std::vector<Pipeline::Task> steps;
        std::string trace;
    } cases[] = {
        {{&Plain, nullptr, &Waits, &Plain}, "pwp succeeded"},
        {{&Plain, &Completes, &Plain}, "p succeeded"},
        {{&JumpsToPlain, &Waits, &Plain}, "p succeeded"},
        {{&Cancels, &Plain}, " cancelled"},
        {{&CancelsAndWaits, &Plain}, ""},
    };
    for (const auto& [steps, trace] : cases) {
        const auto run = Pipeline::Start(steps, "", [](Pipeline::HandlerPtr done) {
            done->Argument() += done->IsSucceed() ? " succeeded" : " cancelled";
        });
        Step(3);
        EXPECT_EQ(run->Argument(), trace);
    }
}

TEST_F(CoroutinePipelineTest, NothingRunsWithoutAHost) {
    const auto run = Pipeline::Start({&Plain}, "");
    Step();
    EXPECT_EQ(run->Step(), 0);
}

}  // namespace
}  // namespace Ext::Quelt3D
