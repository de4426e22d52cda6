#include <gtest/gtest.h>

#include "foundation/algorithm/bit_flag.h"
#include "foundation/algorithm/calculator.h"
#include "foundation/algorithm/curves.h"
#include "foundation/algorithm/ease.h"
#include "foundation/algorithm/math_helper.h"
#include "foundation/algorithm/oscillate.h"
#include "foundation/algorithm/spline.h"
#include "platform/runtime/enum_names.h"
#include "platform/runtime/error.h"
#include "support/foundation/error_text.h"

namespace Ext::Algorithm {
namespace {

using Engine::Vec2;

TEST(Ease, EveryEquationClampsItsTimeAndRunsFromZeroToOne) {
    for (const auto equation : Engine::EnumValues<Ease::Equations>()) {
        const Ease ease(equation);
        SCOPED_TRACE(ease.ToString());
        EXPECT_NEAR(ease.Interpolate(-0.5f), 0, 1e-3);
        EXPECT_NEAR(ease.Interpolate(2), 1, 1e-3);

        const bool composed =
            Engine::EnumName(equation).ends_with("InOut") || Engine::EnumName(equation).ends_with("OutIn");
        if (composed) EXPECT_NEAR(ease.Interpolate(0.5f), 0.5, 1e-3);
    }
    EXPECT_THROW(Ease(static_cast<Ease::Equations>(41)), Engine::RangeError);
}

TEST(Ease, SelectsEquationsByTheirStoredNumbers) {
    const std::pair<int, float> atAQuarter[] = {
        {1, 0.4375f},    {2, 0.0625f},    {3, 0.125f},      {4, 0.375f},      {5, 0.823223f},
        {9, 0.578125f},  {13, 0.683594f}, {17, 0.762695f},  {21, 0.661438f},  {26, 0.076120f},
        {29, 0.911612f}, {33, 0.472656f}, {38, -0.064137f}, {39, -0.099682f},
    };
    for (const auto& [number, value] : atAQuarter) {
        EXPECT_NEAR(Ease(static_cast<Ease::Equations>(number)).Interpolate(0.25f), value, 1e-5) << number;
    }
    EXPECT_EQ(Ease(Ease::Equations::Last).ToString(), "Ease:{Equation:BackEaseOutIn}");
}

TEST(Curves, FollowTheirParameters) {
    EXPECT_FLOAT_EQ(Acceleration(2).Interpolate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Acceleration(-1).Interpolate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Bezier3(0.5f).Interpolate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Bezier4(1 / 3.0f, 2 / 3.0f).Interpolate(0.3f), 0.3f);
}

TEST(Spline, PinsItsEndsAndPassesSmoothlyThroughItsPoints) {
    Spline::Point line[] = {{0.3f, 5}, {0.9f, 7}};
    Spline spline(line);
    EXPECT_EQ(line[0].key, 0);
    EXPECT_FLOAT_EQ(spline.Interpolate(0.5f), 6);
    EXPECT_EQ(spline.Interpolate(9), 7);

    Spline::Point arch[] = {{0, 0}, {0.5f, 1}, {1, 0}};
    spline.Update(arch);
    EXPECT_FLOAT_EQ(spline.Interpolate(0.25f), 0.6875f);

    Spline::Point wave[] = {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}};
    spline.Update(wave);
    EXPECT_FLOAT_EQ(spline.Interpolate(0.875f), -0.6875f);

    Spline::Point jump[] = {{0, 0}, {0.5f, 1}, {0.5f, 3}, {1, 4}};
    spline.Update(jump);
    EXPECT_FLOAT_EQ(spline.Interpolate(0.75f), 3.5f);

    spline.Update(std::span(arch, 1));
    EXPECT_EQ(spline.Interpolate(0.4f), 0.4f);
}

TEST(Oscillate, WalksThereAndBack) {
    for (const auto& [input, value] : {std::pair{3, 3}, {4, 2}, {6, 0}, {-1, 1}, {-4, 4}}) {
        EXPECT_EQ(Oscillate::CalcI(input, 0, 3), value) << input;
    }
    EXPECT_EQ(Oscillate::CalcI(5, 2, 2), 2);
}

TEST(BitFlag, ReachesTheTopBitAndRefusesOtherIndexes) {
    EXPECT_EQ(BitFlag::GetField8(7), -128);
    EXPECT_EQ(BitFlag::SetField(~uint64_t{0}, 63, false), uint64_t{INT64_MAX});
    EXPECT_TRUE(BitFlag::Contains(6, 2));
    EXPECT_FALSE(BitFlag::Contains(6, 3));
    EXPECT_THROW(BitFlag::GetField32(32), Engine::RangeError);
    EXPECT_EQ(Testing::ErrorText([] { BitFlag::GetField16U(-1); }), "BITFLAG:GET_FIELD_16U:INDEX:-1");
}

TEST(Calculator, TurnsAComparisonIntoProgress) {
    using enum Calculator::Operator;
    EXPECT_EQ(Calculator::Progress(GreatorOrEqual, 10, 5), 0.5);
    EXPECT_EQ(Calculator::Progress(GreatorOrEqual, 10, 25), 1);
    EXPECT_EQ(Calculator::Progress(LessOrEqual, 10, 3), 1);
    EXPECT_EQ(Calculator::Progress(Equal, 10, 3), 0);
    EXPECT_EQ(Calculator::Progress(Equal, 0, 0), 0);
}

TEST(MathHelper, AFixedStepArrivesOnlyWhenItReachesTheDestination) {
    for (bool clamp : {true, false}) {
        EXPECT_EQ(MathHelper::Translate4Fixed({0, 0}, {0, 10}, 1, clamp), Vec2(0, 1));
        EXPECT_EQ(MathHelper::Translate4Fixed({0, 0}, {0.5f, 0}, 0.25f, clamp), Vec2(0.25f, 0));
        EXPECT_EQ(MathHelper::Translate4Fixed({1, 1}, {1, 1}, 4, clamp), Vec2(1, 1));
    }
    EXPECT_EQ(MathHelper::Translate4Fixed({0, 0}, {-3, 0}, 4), Vec2(-3, 0));
    EXPECT_EQ(MathHelper::Translate4Fixed({0, 0}, {-3, 0}, 4, false), Vec2(-4, 0));
    EXPECT_EQ(MathHelper::Translate4Fixed({0, 0}, {0, 2}, 3, false), Vec2(0, 3));
}

TEST(MathHelper, ProgressRunsFromThePreviousValueToTheTarget) {
    EXPECT_FLOAT_EQ(MathHelper::CalculateATS(5, 5, 2, 0.5f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(MathHelper::CalculateATS(5.5f, 5, 2, 0.5f, 0.25f), 0.375f);
    EXPECT_FLOAT_EQ(MathHelper::CalculateATS(9, 5, 2, 0.5f, 0.25f), 0.5f);
}

}  // namespace
}  // namespace Ext::Algorithm
