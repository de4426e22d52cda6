#include <gtest/gtest.h>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/image.h"
#include "support/platform/world_test.h"
#include "toolkit/animation/animation_controller.h"
#include "toolkit/animation/color_animation.h"
#include "toolkit/animation/looped_scroll_animator.h"
#include "toolkit/animation/move_animator.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

class SmallAnimators : public Testing::WorldTest {
protected:
    Builder root{Node::Create("Root")};
};

TEST_F(SmallAnimators, FollowersTakeOnlyTheAlpha) {
    auto& leader = root.Add<Image>();
    auto& follower = root.Child("Follower").Add<Image>();
    auto& copier = root.Add<ColorAnimation>();
    copier.graphic = leader;
    copier.colorFollowers = {follower, nullptr};
    copier.alphaOnly = true;

    leader.SetColor({1, 0, 0, 0.5f});
    Step();
    EXPECT_EQ(follower.GetColor(), (Color{1, 1, 1, 0.5f}));
}

TEST_F(SmallAnimators, AMoveWaitsArrivesAndReportsOnce) {
    int ends = 0;
    auto& mover = root.Add<MoveAnimator>();
    mover.obj = root;
    mover.source = root.Child("From").At(10, 0);
    mover.destination = root.Child("To").At(110, 0);
    mover.delay = 0.5f;
    mover.duration = 1;
    mover.interpolator = Easing::Linear;
    mover.PlayEndHandler = [&] { ++ends; };
    mover.ResetPositions();

    Step(20);
    EXPECT_EQ(mover.obj->AnchoredPosition().x, 10);
    Step(80);
    EXPECT_EQ(mover.obj->AnchoredPosition().x, 110);
    EXPECT_EQ(ends, 1);
}

TEST_F(SmallAnimators, AConveyorKeepsItsSpacingAndStaysOnItsLineBothWays) {
    auto& belt = root.Add<LoopedScrollAnimator>();
    belt.end = {100, 0};
    belt.size = {30, 0};
    belt.padd = {10, 0};
    for (int i = 0; i < 4; ++i) belt.transforms.push_back(root.Child("Box"));

    for (const float speed : {1, -1}) {
        belt.speed = speed;
        belt.ResetPositions();
        Step(151);

        const float rear = belt.OrderedTransforms().First()->value->AnchoredPosition().x;
        EXPECT_NEAR(rear, speed > 0 ? -58 : 18, 0.1f);
        EXPECT_NEAR(belt.OrderedTransforms().Last()->value->AnchoredPosition().x, rear + 120, 0.1f);
    }
}

TEST_F(SmallAnimators, AControllerKeepsItsElementActiveOnlyWhileItPlays) {
    int completions = 0;
    auto& controller = root.Add<AnimationController>();
    controller.anim = root.Add<ClipPlayer>();
    controller.anim->Add("Show").Mark(0.1f, [&] { controller.OnEventAtIndex(3); });
    controller.autoInactive = true;
    controller.CompleteListener().Add([&] { ++completions; });

    Step(2);
    controller.ResetPlay();
    Step(2);
    EXPECT_TRUE(root.GetNode().IsActive());
    Step(10);
    EXPECT_FALSE(root.GetNode().IsActive());
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
