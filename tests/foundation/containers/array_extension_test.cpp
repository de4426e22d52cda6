#include "foundation/containers/array_extension.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/system/system_extension.h"
#include "platform/runtime/shared.h"
#include "support/foundation/error_text.h"

namespace Ext::Collection {
namespace {

using Testing::ErrorText;
using Ints = std::vector<int>;

struct Clip {};

TEST(ArrayExtension, SearchesAHalfOpenRange) {
    const Ints array{5, 7, 5};
    EXPECT_EQ(ArrayExtension::IndexOf(array, 1, 3, 5), 2);
    EXPECT_EQ(ArrayExtension::LastIndexOf(array, 0, 2, 5), 0);
    EXPECT_EQ(ArrayExtension::IndexOf(array, 9, 1, 5), -1);
    EXPECT_FALSE(ArrayExtension::Contains(std::vector{NAN}, 0, 1, NAN));

    EXPECT_THROW(ArrayExtension::IndexOf(array, 0, 4, 5), Engine::RangeError);
    EXPECT_EQ(ErrorText([&] { ArrayExtension::IndexOf(array, -1, 3, 5); }),
              "INDEXOF_INVALID_ARGS! START:-1, END:3, VALUE:5, TYPE:Int32");
}

TEST(ArrayExtension, ToleratesOrReportsAnAbsentArray) {
    std::vector<Engine::Shared<Clip>>* absent = nullptr;
    ArrayExtension::Shuffle(absent);
    EXPECT_FALSE(ArrayExtension::GetAtSafe(absent, 0));
    EXPECT_FALSE(ArrayExtension::Trim(absent, 0, 1));
    EXPECT_EQ(ArrayExtension::GetAtSafe(Ints{4}, -1), 0);

    EXPECT_EQ(ErrorText([&] { ArrayExtension::Contains(absent, 0, 1, nullptr); }),
              "INDEXOF(CLASS)_ARRAY_IS_NULL! START:0, END:1, VALUE:, TYPE:Clip");
    EXPECT_EQ(ErrorText([] { ArrayExtension::InsertionSort(Ints{}, std::function<int(int, int)>()); }),
              "ARRAY_EXTENSION:COMPARISON_IS_NULL");
}

TEST(ArrayExtension, ASeededShuffleDrawsOncePerElement) {
    Ints expected = ArrayExtension::ToIndexArray(9);
    SystemExtension::RandomSeed(42);
    for (int i = 0; i < 9; ++i) std::swap(expected[i], expected[SystemExtension::RandomRange(i, 9)]);
    const double nextDraw = SystemExtension::RandomValue();

    Ints shuffled = ArrayExtension::ToIndexArray(9);
    ArrayExtension::ShuffleWithSeed(shuffled, 42);
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(SystemExtension::RandomValue(), nextDraw);
    EXPECT_TRUE(ArrayExtension::ToIndexArrayWithRandom<short>(-3).empty());
}

TEST(ArrayExtension, PicksDistinctIndicesFromARange) {
    const Ints picked = ArrayExtension::ToIndexArrayAdvanced(5, 5, 10, 15);
    EXPECT_EQ(std::set(picked.begin(), picked.end()), (std::set{10, 11, 12, 13, 14}));
    EXPECT_EQ(ArrayExtension::ToIndexArrayAdvanced(2, 2, 10, 15).size(), 2u);

    EXPECT_THROW(ArrayExtension::ToIndexArrayAdvanced(0, 3, 0, 2), Engine::ArgumentError);
    EXPECT_THROW(ArrayExtension::ToIndexArrayAdvanced(3, 2, 0, 9), Engine::ArgumentError);
}

TEST(ArrayExtension, InsertionSortIsStable) {
    std::vector<std::string> list{"1a", "0b", "1c", "0d"};
    ArrayExtension::InsertionSort(list, [](const std::string& x, const std::string& y) { return x[0] - y[0]; });
    EXPECT_EQ(list, (std::vector<std::string>{"0b", "0d", "1a", "1c"}));
}

}  // namespace
}  // namespace Ext::Collection
