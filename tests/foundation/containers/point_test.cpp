#include "foundation/containers/point.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace Ext {
namespace {

TEST(Point, WrapsTruncatesAndPrints) {
    EXPECT_EQ(Point2(INT_MAX, 4) + Point2(1, -6), Point2(INT_MIN, -2));
    EXPECT_EQ(Point2f::ToPoint2({1.9f, -1.9f}), Point2(1, -1));
    EXPECT_EQ(Point2f::ToPoint2({NAN, INFINITY}), Point2(0, INT_MAX));

    EXPECT_TRUE(Point2(1, 2).Equals(Point2f(1.7f, 2.2f)));
    EXPECT_FALSE(Point2f(1.7f, 2.2f).Equals(Point2(1, 2)));
    EXPECT_EQ(Point2f(-0.0f, 0).GetHashCode(), Point2f::Zero.GetHashCode());

    EXPECT_EQ(Point2(-5, 7).ToString(), "{x:-5, y:7}");
    EXPECT_EQ(Point2f(0.1f, 2).ToString(), "{x:0.1, y:2}");
}

}  // namespace
}  // namespace Ext
