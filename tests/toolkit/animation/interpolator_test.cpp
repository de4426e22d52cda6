/*
 * Checks three pieces of the toolkit's animation by numbers that can be worked out by hand: the
 * interpolator and its exchangeable curves, the step mapping of a slider, and a normalized value
 * that moves in time. The first two need no world; the action runs on a fixture, with a timer that
 * the test sets by hand.
 */
#include "toolkit/animation/interpolator.h"

#include <gtest/gtest.h>

#include "support/platform/world_test.h"
#include "toolkit/animation/linear_step.h"
#include "toolkit/animation/normalized_action.h"

namespace Ext::Quelt3D {
namespace {

using Type = Interpolator::AlgorithmType;
using Reason = Interpolator::Exception::Reason;
using Floats = std::vector<float>;

TEST(Interpolator, RefusesParametersThatDoNotFitAndStaysAsItWas) {
    const struct {
        Type type;
        Interpolator::Floats floats;
        int number;
        Reason reason;
    } cases[] = {
        {Type::Linear, Floats{1}, 0, Reason::FloatValuesNotEmpty},
        {Type::Ease, Floats{1}, 0, Reason::FloatValuesNotEmpty},
        {Type::Acceleration, std::nullopt, 0, Reason::FloatValuesNull},
        {Type::Bezier4, Floats{1}, 0, Reason::FloatValuesWrongSize},
        {Type::Spline, Floats{0, 0, 1}, 0, Reason::FloatValuesWrongSize},
        {Type::Ease, std::nullopt, -1, Reason::IntValueOutOfRange},
    };

    Interpolator squared = Easing::QuadEaseIn;
    for (const auto& c : cases) {
        try {
            squared.Change(c.type, c.floats, c.number);
            ADD_FAILURE() << "accepted algorithm " << static_cast<int>(c.type);
        } catch (const Interpolator::Exception& error) {
            EXPECT_EQ(error.GetReason(), c.reason);
        }
        // Half squared is still 0.25 after each refusal; a change that had been partly applied
        // before the throw would show here.
        EXPECT_FLOAT_EQ(squared.Interpolate(0.5f), 0.25f);
    }

    // The empty braces stand for no list at all, which the message prints as null.
    EXPECT_STREQ(Interpolator::Exception(Reason::IntValueOutOfRange, Type::Ease, {}, 41).what(),
                 "Interpolator Change Exception: Reason:IntValueOutOfRange, Algorithm:Ease, FloatValues:null, "
                 "IntValue:41");
}

// The same pointer before and after shows that a new exponent reuses the curve. A copy that shared
// it would drag the original along, so both are read at the end: 0.5 squared is 0.25, 0.5 cubed is
// 0.125.
TEST(Interpolator, RefreshesItsCurveInPlaceButNeverACopys) {
    Interpolator original = Interpolator::Create(Type::Acceleration, Floats{1});
    const auto* curve = original.InternalInterpolator();
    original.ChangeAcceleration(2);
    EXPECT_EQ(original.InternalInterpolator(), curve);

    Interpolator copy = original;
    copy.ChangeAcceleration(3);
    EXPECT_FLOAT_EQ(original.Interpolate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(copy.Interpolate(0.5f), 0.125f);
}

// The first and last keys, 0.3 and 0.9, are moved to 0 and 1, and the caller's own points change
// with them. The float list holds key and value in turn.
TEST(Interpolator, PinsASplinesEndsAndEasesToZeroWithoutACurve) {
    std::vector<Algorithm::Spline::Point> points{{0.3f, 0}, {0.5f, 0.8f}, {0.9f, 1}};
    Interpolator interpolator;
    interpolator.ChangeSpline(&points);
    EXPECT_EQ(interpolator.FloatValues(), (Floats{0, 0, 0.5f, 0.8f, 1, 1}));
    EXPECT_EQ(points.back().key, 1);
    EXPECT_NEAR(interpolator.Interpolate(0.5f), 0.8f, 1e-5f);

    interpolator.ChangeCustom(nullptr);
    EXPECT_EQ(interpolator.Interpolate(0.5f), 0);
    EXPECT_EQ(interpolator.ToString(), "Unknown");
}

// The range of 0.4 over 40 options gives steps of 0.01. Option 5 is 25 steps from the bottom, and
// 25 / 40 = 0.625, or -0.2 + 0.25 = 0.05 as a value. A normal of 0.5625 is 22.5 steps and comes to
// 22, which is 0.55. A normal below the range gives step 0.
TEST(LinearStep, MapsACalibrationSlider) {
    const LinearStep step(-0.2f, 0.2f, -20, 20);
    EXPECT_FLOAT_EQ(step.Unit(), 0.01f);
    EXPECT_EQ(step.NormalToOptionValue(0.49f), 0);
    EXPECT_EQ(step.OptionValueToNormal(5), 0.625f);
    EXPECT_NEAR(step.NormalToValue(0.625f), 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(step.ToSteppedNormal(0.5625f), 0.55f);
    EXPECT_EQ(step.NormalToStep(-1), 0u);
}

using NormalizedActionTest = Testing::WorldTest;

TEST_F(NormalizedActionTest, ANewTransitionGoesOnFromTheValueShown) {
    float now = 0;
    auto& action = Engine::Node::Create("Gauge").Add<UI::NormalizedAction>();
    action.status = {{.totalTime = 2}};
    action.SetCustomTimer([&] { return now; });

    // Half way through two seconds from 1 to 0.5 the value is 0.75. The second play starts there,
    // and half way on to 1 it is 0.875.
    action.Play(0, 0.5f);
    now = 1;
    action.Play(0, 1);
    EXPECT_EQ(action.CurrentValue(), 0.75f);
    now = 2;
    EXPECT_EQ(action.CurrentValue(), 0.875f);

    action.SetValue(0.2f);
    EXPECT_EQ(action.CurrentValue(), 0.2f);
    EXPECT_FALSE(action.IsPlaying());
}

}  // namespace
}  // namespace Ext::Quelt3D
