#include "foundation/containers/multi_sorted_dictionary.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace Ext::Collection {
namespace {

TEST(MultiSortedDictionary, WalksKeysInOrderAndValuesAsAdded) {
    MultiSortedDictionary<int, char> descending([](int x, int y) { return y - x; });
    descending.Add(1, 'b');
    descending.Add(3, 'a');
    descending.Add(1, 'c');
    EXPECT_TRUE(descending[2].empty());

    std::string walked;
    for (const auto& [key, value] : descending) walked += std::to_string(key) + value;
    for (const int key : descending.Keys()) walked += std::to_string(key);
    EXPECT_EQ(walked, "3a1b1c321");

    EXPECT_TRUE(descending.ContainsValue('c'));
    EXPECT_TRUE(descending.Remove(1));
    EXPECT_FALSE(descending.ContainsValue('c'));
}

TEST(MultiSortedDictionary, ChangesDuringAWalkAreSkippedOrRaised) {
    MultiSortedDictionary<int, char> map;
    map[1] = {'a', 'b'};

    for (const char value : map.Values()) map.Add(1, value);
    EXPECT_EQ(map[1].size(), 4u);

    EXPECT_THROW(for (const auto& pair : map) map[pair.first].clear(), Engine::RangeError);
    EXPECT_THROW(for (const auto& entry : map.Elements()) map.Remove(int{entry.first}), Engine::StateError);
}

}  // namespace
}  // namespace Ext::Collection
