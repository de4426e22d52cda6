/*
 * Checks text that rolls from one number to another, as a plain integer and as a percentage. Both
 * kinds of roller write into one text and take their progress from a timer of one second, which
 * Step moves on frame by frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/text/text.h"
#include "support/platform/world_test.h"
#include "toolkit/animation/percent_text_anim_controller.h"
#include "toolkit/tasks/progress_timer.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

class NumberRollers : public Testing::WorldTest {
protected:
    template <class Roller>
    Roller& Add() {
        auto& roller = node.Add<Roller>();
        roller.textNumb = text;
        roller.timer = node.Add<ProgressTimer>();
        roller.timer->SetDuration(1);
        roller.autoUpdate = true;
        return roller;
    }

    Builder node{Node::Create("Number")};
    // Declared after `node`, whose initialised builder it needs.
    Text& text = node.Add<Text>();
};

TEST_F(NumberRollers, RollsFromTheValueShownAndEndsExactly) {
    auto& roller = Add<NumberTextAnimController>();
    roller.useComma = 3;
    roller.SetValue(0);
    EXPECT_EQ(text.GetText(), "0");

    roller.SetNext(1000);
    Step(25);
    EXPECT_NEAR(roller.Value(), 500, 25);

    // The second roll begins in the middle of the first, and so from the value shown and not from
    // 1000. The target has more digits than a float can hold exactly, so an end computed in float
    // would miss it.
    roller.SetNext(123'456'789);
    EXPECT_EQ(roller.Prev(), roller.Value());
    Step(55);
    EXPECT_EQ(text.GetText(), "123,456,789");
    EXPECT_FALSE(roller.IsPlaying());
    EXPECT_EQ(roller.ParseUnsignedIntegerValue(text.GetText()), 123'456'789u);
}

TEST_F(NumberRollers, APercentageIsTruncatedAsADecimalNumber) {
    auto& roller = Add<PercentTextAnimController>();
    roller.decimalCount = 2;

    // As a double, 80.1f is slightly below 80.1, and bare truncation would show 80.09%. 99.9999
    // must not round up to 100, and a negative value shows as zero.
    const std::pair<double, const char*> cases[] = {
        {80.1, "80.10%"}, {80.1f, "80.10%"}, {99.9999, "99.99%"}, {95.5, "95.50%"}, {-3, "0.00%"},
    };
    for (const auto& [percent, expected] : cases) {
        roller.SetPercent(percent);
        EXPECT_EQ(text.GetText(), expected);
    }
    // Many hundredths have no exact binary form: 0.29 * 100 falls just short of 29. ASSERT stops
    // at the first miss instead of reporting thousands.
    for (uint32_t value = 0; value <= 10'000; ++value) ASSERT_EQ(roller.ToUnsignedInteger(value / 100.0), value);
}

TEST_F(NumberRollers, NewDecimalsRescaleTheTargetAndRewriteTheText) {
    auto& roller = Add<PercentTextAnimController>();
    // An empty string from the override leaves the usual text in place.
    roller.SetOnOverrideOutput([](PercentTextAnimController&, double p) { return std::string(p == 100 ? "MAX" : ""); });
    roller.SetPercent(0);
    roller.SetDecimalCount(2);
    EXPECT_EQ(text.GetText(), "0.00%");

    // With two decimals the target is 9557; with one it becomes 955, cut and not rounded to 956.
    roller.SetNextPercent(95.57);
    roller.SetDecimalCount(1);
    EXPECT_EQ(text.GetText(), "95.5%");

    roller.SetPercent(100);
    EXPECT_EQ(text.GetText(), "MAX");
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
