/*
 * Steps a scene tree frame by frame and checks the order of component hooks, the effect of
 * destroying, throwing and switching, the activation of scenes and prefabs, and the layout of
 * rectangles. Components append to a trace that the fixture owns, and a test takes it to compare
 * what happened since the last look. They hold a mere reference to it, so the world is reset in
 * TearDown, before the trace is gone.
 */
#include <gmock/gmock.h>

#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/scenes.h"
#include "support/platform/allocation_counter.h"
#include "support/platform/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    // Runs before the frame is noted, so a throw from here leaves no "frame" entry. Left unset, it
    // does nothing.
    Action duringFrame;

protected:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }

    void EachFrame() override {
        duringFrame();
        Note("frame");
    }

private:
    void Note(const char* hook) { trace_.push_back(Name() + ' ' + hook); }

    Trace& trace_;
};

/// Notes whether a builder had placed it by the time it was created.
class Placed : public Component {
public:
    explicit Placed(Trace& trace) : trace_(trace) {}

protected:
    void WhenPlaced() override { trace_.emplace_back("placed"); }
    void WhenCreated() override { trace_.emplace_back("created"); }

private:
    Trace& trace_;
};

class SceneTree : public Testing::WorldTest {
protected:
    void TearDown() override { World::Reset(); }

    // Leaves the trace empty, so the next comparison sees what came after this one and nothing
    // older.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTree, ABranchIsCreatedWholeThenEnabledAndStartsInOrder) {
    const Ref<Node> root = Builder::Build("a", {}, [this](Builder a) {
        a.Add<Probe>(trace);
        // The start order of -1 moves b ahead of a for the start alone; creation, enabling and
        // frames keep the order of the tree.
        a.Child("b").Add<Probe>(trace).SetStartOrder(-1);
        a.Child("off").Inactive().Add<Probe>(trace);
        // Build holds the hooks back until this function returns, so components added here have
        // not been created yet.
        EXPECT_TRUE(trace.empty());
    });
    EXPECT_THAT(Take(), ElementsAre("a created", "b created", "a enabled", "b enabled"));

    Step();
    EXPECT_THAT(Take(), ElementsAre("b started", "a started", "a frame", "b frame"));

    root->Destroy();
    // Destroy waits for the end of the next frame: the node still runs it, and the Ref turns false
    // after the hooks for disabling and destroying.
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "a disabled", "b disabled", "a destroyed", "b destroyed"));
    EXPECT_FALSE(root);
}

TEST_F(SceneTree, ABuilderPlacesAComponentBeforeAnActiveNodeCreatesIt) {
    // This node is live already, so adding the component creates it at once and the builder has no
    // later moment to place it.
    Builder(Node::Create("live")).Add<Placed>(trace);
    EXPECT_THAT(Take(), ElementsAre("placed", "created"));

    Builder::Build("held", {}, [this](Builder held) { held.Add<Placed>(trace); });
    EXPECT_THAT(Take(), ElementsAre("placed", "created"));
}

TEST_F(SceneTree, AHookMayDestroyItsOwnNodeOrThrowWithoutStoppingTheFrame) {
    Probe& first = Node::Create("first").Add<Probe>(trace);
    first.duringFrame = [&] { first.GetNode().DestroyNow(); };
    Node::Create("second").Add<Probe>(trace).duringFrame = [] { throw Error("broken"); };
    Node::Create("third").Add<Probe>(trace);

    Step();
    EXPECT_EQ(trace.back(), "third frame");
    EXPECT_EQ(log.Take("broken"), 1);
    // The first node destroyed itself; the second stays although its hook threw, and the third is
    // untouched.
    EXPECT_EQ(World::Roots().size(), 2u);
}

TEST_F(SceneTree, SwitchingAndSteppingAllocateNothing) {
    struct Ticker : Component {
        void EachFrame() override { ++ticks; }
        int ticks = 0;
    };
    Node& node = Node::Create("node");
    const Ticker& ticker = Node::Create("child", node).Add<Ticker>();
    const auto blink = [&] {
        node.SetActive(false);
        Step();
        node.SetActive(true);
        Step();
    };
    // A first round may still allocate, so the count starts after it. A round ticks once, in its
    // active step, which makes 2 ticks after both.
    blink();

    const Testing::AllocationCounter allocations;
    blink();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(SceneTree, AHeldSceneIsBuiltAtActivationAndSparesKeptNodes) {
    Scenes::Register("One", [](SceneBuilder& scene) {
        scene.Root("Goes");
        scene.Root("Stays").GetNode().KeepAcrossScenes();
    });
    Scenes::Register("Two", [this](SceneBuilder& scene) { scene.Root("Two").Add<Probe>(trace); });
    Scenes::LoadNow("One");

    const Shared<SceneLoad> load = Scenes::Load("Two");
    load->SetActivationAllowed(false);
    Step(3);
    // A held load stops at 0.9 with its scene not built, so the probe has noted nothing.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(trace.empty());

    load->SetActivationAllowed(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    // Activation removes "Goes" with its scene, keeps "Stays" and adds "Two", which leaves two
    // roots.
    ASSERT_EQ(World::Roots().size(), 2u);
    EXPECT_EQ(World::Roots()[0]->Name(), "Stays");
    EXPECT_EQ(Scenes::RootsOf("Two").size(), 1u);
}

TEST_F(SceneTree, APrototypeAndAnInactiveInstanceRunNoHooks) {
    const auto prefab = MakePrefab("Cell", [this](Builder cell) { cell.Size(30, 40).Add<Probe>(trace); });
    EXPECT_EQ(prefab->Prototype().GetRectTransform().Size(), Vec2(30, 40));
    const Ref<Node> instance = prefab->InstantiateInactive();
    Step();
    EXPECT_TRUE(trace.empty());

    instance->SetActive(true);
    // No step has run since the activation, so "started" is not in the trace yet.
    EXPECT_THAT(Take(), ElementsAre("Cell created", "Cell enabled"));
}

TEST_F(SceneTree, RectanglesFollowTheirParentAndKeepTheirViewsInStep) {
    const Builder parent = Builder(Node::Create("parent")).Size(400, 200).Scale(2);
    RectTransform& bar = parent.Child("bar").FillX(10, 30).Top(20).Height(50).GetRectTransform();
    // The width is 400 - 10 - 30 = 360 and the left edge -200 + 10 = -190. The top is 100 - 20 =
    // 80 and the bottom 30. The parent's scale of 2 doubles them to -380, 60, 720 and 100.
    EXPECT_EQ(bar.WorldBounds(), (Rect{-380, 60, 720, 100}));

    parent.Size(600, 200);
    EXPECT_EQ(bar.Size(), Vec2(560, 50));

    bar.SetLocalPosition({0, 0, 0});
    // The parent's top edge is 100 above its centre, so a local position of 0 is -100 from that
    // anchor. The right edge is now at 280, 20 short of the parent's 300.
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(0, -100));
    EXPECT_EQ(bar.OffsetMax(), Vec2(-20, -100));

    parent.GetRectTransform().SetLocalScale({2, 2, 0});
    // A z scale of 0 cannot be divided by; x and y must still come back as 8 / 2 and 4 / 2, and z
    // as 0.
    EXPECT_EQ(bar.ToLocal({8, 4, 0}), Vec3(4, 2, 0));
}

}  // namespace
}  // namespace Engine
