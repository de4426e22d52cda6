/*
 * Checks the keyframe player through one recorded curve, whose listener keeps the latest value and
 * counts the writes. Tests move time by After, in frames of a quarter of a second, or seek by At,
 * which lets no time pass. The last test binds several targets at once and reads the nodes
 * themselves.
 */
#include <gtest/gtest.h>

#include "platform/engine/graphics/image.h"
#include "support/platform/driver.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/components/indexable_component.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Formula = UIAnim::Formula;

class UIAnimTest : public testing::Test {
protected:
    /// One curve whose values land in `shown`.
    UIAnim& Record(Keyframes::Keys keys) {
        UIAnim& anim = Keyframes(node).Extra(0, std::move(keys)).Anim();
        anim.SetOnExtraListener([this](UIAnim&, int, float value) {
            shown = value;
            ++writes;
        });
        return anim;
    }

    float After(int quarterSeconds) {
        for (int i = 0; i < quarterSeconds; ++i) game.StepBy(250ms);
        return shown;
    }

    // Sampling right after the seek brings the value out without a frame.
    float At(UIAnim& anim, float time) {
        anim.SetCurrentTime(time);
        anim.Sample();
        return shown;
    }

    // Declared before `node`, so the driver exists when the node is created and is destroyed after
    // the builder.
    Testing::Driver game;
    Builder node{Node::Create("Element")};
    // None of the curves here expects -1, so a value that was never written stands out.
    float shown = -1;
    int writes = 0;
};

TEST_F(UIAnimTest, EndsOnItsLastKeyframeOrWrapsWhenItLoops) {
    UIAnim& anim = Record({{0, 0}, {1, 10}});
    anim.Play();
    EXPECT_FLOAT_EQ(After(1), 2.5f);
    EXPECT_EQ(After(4), 10);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_EQ(anim.CurrentTime(), 1);

    anim.SetLoop(true);
    anim.Play();
    // Nine frames are 2.25 seconds: two whole rounds and a quarter of the third, where the line
    // from 0 to 10 stands at 2.5.
    EXPECT_FLOAT_EQ(After(9), 2.5f);
}

TEST_F(UIAnimTest, TheReturnLegMirrorsTheForwardOneAndEndsAtTheStart) {
    UIAnim& anim = Record({{0, 0, Easing::QuadEaseIn}, {0.5f, 8}, {0.75f, 10}});
    anim.totalDuration = 1;
    anim.SetPingPong(true);
    anim.Play();

    // At 0.25 the eased first stretch is at 8 * 0.5 squared = 2. The duration of 1 holds the last
    // keyframe's 10 for another quarter, and the way back then passes the same values in reverse.
    for (const float expected : {2, 8, 10, 10, 10, 8, 2, 0}) EXPECT_FLOAT_EQ(After(1), expected);
    EXPECT_FALSE(anim.IsPlaying());

    anim.Play();
    After(5);
    // On the return leg the time counts from the turn: 0.375 back from 1 is 0.625, half way
    // between the keys of 8 and 10.
    EXPECT_FLOAT_EQ(At(anim, 0.375f), 9) << "a seek on the return leg";
}

// Both legs together take 0.2 seconds, less than the one frame of 0.25, so the player has to
// finish at the start value without having shown the turn.
TEST_F(UIAnimTest, AFrameThatPassesBothLegsEndsAPingPong) {
    UIAnim& anim = Record({{0, 3}, {0.1f, 10}});
    anim.SetPingPong(true);
    anim.Play();
    EXPECT_EQ(After(1), 3);
    EXPECT_FALSE(anim.IsPlaying());
}

// The two hidden seconds do not count: 0.5 before and 0.25 after give 0.75. At double speed a
// frame adds 0.5, and the second Play goes on from there instead of starting over.
TEST_F(UIAnimTest, TimeGoesOnFromWhereItWasAfterHidingOrANewSpeed) {
    UIAnim& anim = Record({{0, 0}, {10, 10}});
    anim.Play();
    After(2);

    node.GetNode().SetActive(false);
    After(8);
    node.GetNode().SetActive(true);
    EXPECT_FLOAT_EQ(After(1), 0.75f);

    anim.SetSpeed(0);
    EXPECT_FLOAT_EQ(After(2), 0.75f);
    anim.SetSpeed(2);
    anim.Play();
    EXPECT_FLOAT_EQ(After(1), 1.25f);
}

TEST_F(UIAnimTest, SeeksBothWaysAndWritesOnlyChanges) {
    // Two keys share the time 2, and the later one wins there. Before the first key its value
    // holds.
    UIAnim& anim = Record({{1, 5}, {2, 5}, {2, 7, Easing::BackEaseOut}, {3, 9}});
    EXPECT_EQ(At(anim, 2.8f), 9) << "an overshoot stops at the keyframe";
    EXPECT_NEAR(At(anim, 2), 7, 1e-5f);
    EXPECT_EQ(At(anim, 0.5f), 5);

    anim.RewindPlay();
    writes = 0;
    After(7);
    // The rewound curve stays at 5 for all of the 1.75 seconds, so one write is enough.
    EXPECT_EQ(writes, 1);
}

TEST_F(UIAnimTest, FormulasWriteOnlyTheirComponentsAndSkipDestroyedTargets) {
    auto& image = node.At(1, 2).Add<Image>();
    auto& look = node.Add<IndexableComponent>();
    const Builder gone = node.Child("Gone");
    // The outer curve's 0.25 is a share of the inner length of 2 seconds, and so 0.5 seconds,
    // where Y is 10.
    UIAnim& inner = Keyframes(node.Child("Inner")).Y(node, {{0, 0}, {2, 40}}).Anim();
    UIAnim& anim = Keyframes(node)
                       .Place(Formula::ScaleX, node, {{0, 3}})
                       .Tilt(node, {{0, 30}})
                       .Paint(Formula::ColorGA, image, {{0, 0.5f}})
                       .Index(look, {{0, 2.9f}})
                       .Nest(inner, {{0, 0.25f}})
                       .X(gone, {{0, 1}})
                       .Anim();
    // Destroyed after its curve was bound, so that Sample meets a target that is gone.
    gone.GetNode().DestroyNow();
    anim.Sample();

    const RectTransform& rect = node.GetRectTransform();
    EXPECT_EQ(rect.LocalScale(), Vec3(3, 1, 1));
    EXPECT_NEAR(rect.LocalEulerAngles().z, 30, 1e-3f);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(1, 10));
    EXPECT_EQ(image.GetColor(), (Color{1, 0.5f, 1, 0.5f}));
    EXPECT_EQ(look.Index(), 2);
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
