/*
 * Checks the conversion between numbers and play speeds in both directions, including input that
 * matches no speed.
 */
#include "core/domain/play_speed_type_helper.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

namespace Program::Model::Domain::Type {
namespace {

TEST(PlaySpeedTypeHelper, TruncatesAndFallsBackToTheSlowestSpeed) {
    using enum PlaySpeedType;
    // The fraction is dropped, so 5.9 is still X5, while 6, NaN and infinity match no speed and
    // give X1.
    const std::pair<double, PlaySpeedType> cases[] = {{0, X1},   {1, X1}, {2, X2},   {3.9, X3},
                                                      {5.9, X5}, {6, X1}, {NAN, X1}, {INFINITY, X1}};
    for (const auto& [value, speed] : cases) EXPECT_EQ(PlaySpeedTypeHelper::ToEnum(value), speed) << value;

    EXPECT_EQ(PlaySpeedTypeHelper::ToSpeedValue(X5), 5);
    // The enum's underlying value is not the speed: a raw 5 gives speed 1.
    EXPECT_EQ(PlaySpeedTypeHelper::ToSpeedValue(PlaySpeedType{5}), 1);
}

}  // namespace
}  // namespace Program::Model::Domain::Type
