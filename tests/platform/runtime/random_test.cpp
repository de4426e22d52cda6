/*
 * Checks that a seed gives a fixed sequence and that ranges leave out their upper end.
 */
#include "platform/runtime/random.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace Engine {
namespace {

TEST(Random, GivesTheSameNumbersEverywhere) {
    Random random(0);
    EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(random.NextBits(), 0x6E789E6AA1B965F4);
}

TEST(Random, CoversItsRangeAndNothingElse) {
    Random random(-7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Next(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));

    // An empty range gives its lower end; only a reversed one throws.
    EXPECT_EQ(random.Next(5, 5), 5);
    // This range is wider than an int can count, so its size must be computed in a larger or
    // unsigned type.
    EXPECT_LT(random.Next(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_THROW(random.Next(1, 0), Error);
}

}  // namespace
}  // namespace Engine
