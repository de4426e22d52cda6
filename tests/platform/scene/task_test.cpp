/*
 * Steps routines hosted by a component and checks how they wait, nest, stop, throw and end with
 * their host. Each appends to the trace or overwrites it, which shows how far it got.
 */
#include "platform/engine/scene/node.h"
#include "support/platform/world_test.h"

namespace Engine {
namespace {

class Tasks : public Testing::WorldTest {
protected:
    Routine Inner() {
        trace += "i";
        co_yield Seconds{0.05f};
        trace += "j";
    }

    Routine Outer() {
        co_yield Inner();
        trace += "o";
        co_yield EndOfFrame{};
        trace += "e";
    }

    Routine After(Task other) {
        co_yield other;
        trace += "a";
    }

    Routine StopsItself() {
        const std::string local = "a local that must outlast the stop";
        co_yield NextFrame{};
        // Stop must not free the running routine under its own feet: the next line still reads its
        // local.
        task.Stop();
        trace = local;
        co_yield NextFrame{};
        trace = "resumed";
    }

    static Routine Throws() {
        co_yield NextFrame{};
        throw Error("broken");
    }

    Component& host = Node::Create("host").Add<Component>();
    std::string trace;
    Task task;
};

TEST_F(Tasks, WaitForTimeNestedRoutinesAndEachOther) {
    host.StartTask(After(host.StartTask(Outer())));
    Step(2);
    EXPECT_EQ(trace, "i");
    Step();
    // The 0.05 s wait ends in this third step. Inner finishes, and Outer goes on to the end of the
    // same frame; After follows one step later.
    EXPECT_EQ(trace, "ijoe");
    Step();
    EXPECT_EQ(trace, "ijoea");
}

TEST_F(Tasks, OneThatStopsItselfOrThrowsEndsAlone) {
    const Task failing = host.StartTask(Throws());
    task = host.StartTask(StopsItself());
    Step(3);
    EXPECT_EQ(trace, "a local that must outlast the stop");
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(log.Take("broken"), 1);
}

TEST_F(Tasks, EndWithTheirHost) {
    task = host.StartTask(Outer());
    host.DestroyNow();
    Step(5);
    EXPECT_FALSE(task.IsRunning());
    // The host went while Inner was waiting, so neither "j" nor "o" is ever added.
    EXPECT_EQ(trace, "i");
}

}  // namespace
}  // namespace Engine
