/*
 * Checks four small animators on a node tree that the fixture steps frame by frame: a colour
 * copier, a delayed move, an endless conveyor and a controller that switches its node off. Each
 * test sets the public fields first, lets frames pass, and then reads the nodes.
 */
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

// The follower keeps its white and takes the leader's 0.5 as alpha, while the leader's red stays
// behind. The null among the followers must be passed over.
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

    // The first twenty frames lie within the delay of half a second, so the element still stands
    // at its source. The next eighty run well past the arrival, which would expose an end reported
    // again in later frames.
    Step(20);
    EXPECT_EQ(mover.obj->AnchoredPosition().x, 10);
    Step(80);
    EXPECT_EQ(mover.obj->AnchoredPosition().x, 110);
    EXPECT_EQ(ends, 1);
}

// Whatever way the line points: a test by bearings in degrees missed the elements past a line that runs down and
// to the left, whose half of the circle straddles the bearing of 180.
TEST_F(SmallAnimators, AConveyorKeepsItsSpacingAndStaysOnItsLineBothWays) {
    auto& belt = root.Add<LoopedScrollAnimator>();
    belt.size = {30, 0};
    belt.padd = {10, 0};
    for (int i = 0; i < 4; ++i) belt.transforms.push_back(root.Child("Box"));

    // Both ends are 100 from the origin, since 60 and 80 are the legs of a triangle with that
    // hypotenuse. So `end / 100` is a unit vector, and the dot product gives the distance along
    // the line.
    for (const Vec2& end : {Vec2(100, 0), Vec2(-60, -80)}) {
        belt.end = end;
        const auto along = [&](const auto* node) { return glm::dot(node->value->AnchoredPosition(), end / 100.0f); };
        for (const float speed : {1, -1}) {
            belt.speed = speed;
            // Puts the boxes back, so that each direction and speed starts from the same layout.
            belt.ResetPositions();
            Step(151);

            const float rear = along(belt.OrderedTransforms().First());
            // A box of 30 with a gap of 10 makes a pitch of 40, and four boxes span three pitches,
            // or 120. The two rear positions mirror each other on that grid: forward, -58 is 22
            // past -80; backward, 18 is 22 short of 40.
            EXPECT_NEAR(rear, speed > 0 ? -58 : 18, 0.1f) << end.x << ' ' << speed;
            EXPECT_NEAR(along(belt.OrderedTransforms().Last()), rear + 120, 0.1f) << end.x << ' ' << speed;
        }
    }
}

TEST_F(SmallAnimators, AControllerKeepsItsElementActiveOnlyWhileItPlays) {
    int completions = 0;
    auto& controller = root.Add<AnimationController>();
    controller.anim = root.Add<ClipPlayer>();
    // The event comes 0.1 seconds into the clip. The frames on both sides of ResetPlay end before
    // that, so the node must still be active then; ten more frames pass it.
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
