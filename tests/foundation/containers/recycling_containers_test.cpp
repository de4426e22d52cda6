#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/containers/cached_list.h"
#include "foundation/containers/fast_array.h"
#include "foundation/containers/fixed_pool.h"
#include "platform/runtime/shared.h"
#include "support/foundation/error_text.h"
#include "support/platform/allocation_counter.h"

namespace Ext::Collection::AntiGC {
namespace {

using Engine::MakeShared;
using Engine::Shared;
using Testing::ErrorText;
using Ints = std::vector<int>;

Ints ContentOf(const auto& container) {
    Ints content;
    for (const auto& element : container) {
        if constexpr (requires { *element; }) {
            content.push_back(*element);
        } else {
            content.push_back(element);
        }
    }
    return content;
}

/// Makes the objects 0, 1, 2, ...
auto Numbering() {
    return [next = 0](auto&) mutable { return MakeShared<int>(next++); };
}

TEST(CachedPool, GrowsInBatchesAndReusesTheLatestNodeFirst) {
    CachedPool<Shared<int>> pool(Numbering());
    auto* first = pool.AllocLast();
    EXPECT_EQ(*first->value, 15);
    EXPECT_EQ(pool.FreeCount(), 15);

    while (pool.Count() < 17) pool.AllocLast();
    EXPECT_EQ(pool.Capacity(), 32);

    pool.Remove(first);
    EXPECT_EQ(first->Next(), nullptr);
    EXPECT_EQ(pool.AllocLast(), first);

    pool.Clear();
    pool.Reserve(4);
    EXPECT_EQ(pool.FreeCount(), 32);
    EXPECT_EQ(pool.AllocFirst(), first);

    pool.Purge();
    EXPECT_EQ(*pool.AllocLast()->value, 47);
}

TEST(CachedPool, RefusesNodesThatAreNotLiveInIt) {
    CachedList<int> list;
    CachedList<int> other;
    auto* freed = list.AddLast(1);
    list.Remove(freed);

    EXPECT_THROW(list.Remove(freed), Engine::StateError);
    EXPECT_THROW(list.AllocAfter(other.AddLast(2)), Engine::StateError);
    EXPECT_THROW(list.RemoveFirst(), Engine::NullError);
    EXPECT_THROW(CachedPool<int>().AllocLast(), Engine::NullError);
    EXPECT_EQ(list.FreeCount(), 16);
}

TEST(CachedList, InsertsFindsCopiesAndDrains) {
    CachedList<int> list(32);
    auto* middle = list.AddLast(7);
    list.AddBefore(middle, 2);
    auto* last = list.AddAfter(middle, 2);
    list.AddFirst(1);
    EXPECT_EQ(list.FindLast(2), last);
    EXPECT_EQ(list.Find([](int value) { return value > 2; }), middle);

    auto copy = list.Clone();
    EXPECT_EQ(copy.FreeCount(), 28);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(9));

    std::array<int, 5> array{};
    EXPECT_EQ(ErrorText([&] { copy.CopyTo(array, 2); }),
              "ERROR: CachedPool.CopyTo() failed. out of range(dst len = 5, end idx = 6)");
    list.CopyTo(array, 2);
    EXPECT_EQ(ContentOf(array), (Ints{0, 0, 1, 7, 2}));

    list.Poll(copy);
    EXPECT_EQ(list.GetObjectData(), (Ints{1, 7, 2, 1, 2, 7, 2}));
    EXPECT_EQ(copy.FreeCount(), 32);
}

TEST(FastArray, GrowsUnlessItIsFixed) {
    FastValueArray<int> tiny(0);
    tiny.Add(1);
    tiny.Add(tiny[0]);
    EXPECT_EQ(tiny.Capacity(), 32);

    FastValueArray<int> full(40, 40);
    full.Add(1);
    EXPECT_EQ(full.Capacity(), 80);

    FixedArray<Shared<int>> fixed(4, 4);
    EXPECT_EQ(ErrorText([&] { fixed.Add(nullptr); }), "ERROR: FastArray.AllocateMore() failed. capacity:4, count:4");
    auto copy = fixed.Clone();
    copy.Add(nullptr);
    EXPECT_EQ(copy.Count(), 5);
    EXPECT_EQ(FixedValueArray<int>(4, 10).Capacity(), 32);
}

TEST(FastArray, EditsAndSearchesRanges) {
    FastValueArray<int> array(5, Ints{1, 3, 1, 3, 1});
    EXPECT_EQ(array.LastIndexOf(1, 2), 4);
    EXPECT_EQ(array.LastIndexOf(1, 2, 2), 2);
    EXPECT_EQ(array.IndexOf(1, 1), 2);

    array.AddRange(array.Pool(), 0, 2);
    array.AddAtRange(Ints{0, 9, 7}, 1, 1, 2);
    array.RemoveRange(3, 2);
    EXPECT_EQ(ContentOf(array), (Ints{1, 9, 7, 3, 1, 1, 3}));

    array.RemoveRange(4, -1);
    array.Fill(4, 1, [](int idx) { return idx + 1; });
    array.Sort([](int x, int y) { return x - y; });
    const auto toward = [](int element, int item) { return item - element; };
    EXPECT_EQ(array.BinarySearch(7, toward), 3);
    EXPECT_EQ(array.BinarySearch(4, toward), -1);

    array.Reverse(1, 3);
    EXPECT_EQ(array.Trim(1, 4), (Ints{7, 5, 3, 9}));
}

TEST(FastArray, RefusesBadRangesBeforeChangingAnything) {
    FastValueArray<int> array(4, Ints{1, 2, 3});
    Ints two(2);

    EXPECT_EQ(ErrorText([&] { array.RemoveRange(4, 1); }),
              "ERROR: FastValueArray.RemoveRange() failed. start idx:4, count:3");
    EXPECT_EQ(ErrorText([&] { array.Trim(2, 2); }),
              "ERROR: FastValueArray.Trim() failed. list.count:3, start:2, count:2, max:4");
    EXPECT_EQ(ErrorText([&] { array.CopyTo(&two, 1); }),
              "ERROR: FastValueArray.CopyTo() failed. remain array size:1, list.Count:3, arrayIndex:1, array.Length:2");
    EXPECT_THROW(array.CopyTo(0, two, -1, 2), Engine::RangeError);
    EXPECT_THROW(array.Insert(4, 0), Engine::RangeError);
    EXPECT_THROW(array.RemoveAt(3), Engine::RangeError);
    EXPECT_THROW(array[4], Engine::RangeError);
    EXPECT_EQ(ContentOf(array), (Ints{1, 2, 3}));
}

TEST(FastArray, SharesACastArrayUntilItGrowsAndLetsGoOfRemovedReferences) {
    const auto object = MakeShared<int>(1);
    std::array<Shared<int>, 2> callers;
    auto array = FastArray<Shared<int>>::Cast(callers);
    array[1] = object;
    array.Add(object);
    EXPECT_EQ(callers[1], object);

    array.Clear();
    EXPECT_EQ(object.use_count(), 2);
    array.Purge(3, 1);
    EXPECT_EQ(array.Capacity(), 3);
}

TEST(FixedPool, CirculatesItsObjectsLastInFirstOut) {
    FixedPool<Shared<int>> pool(4, 2, Numbering());
    for (int i = 0; i < 3; ++i) pool.Alloc();
    pool.AllocAt(1);
    EXPECT_EQ(ContentOf(pool), (Ints{1, 3, 0, 2}));
    EXPECT_EQ(ErrorText([&] { pool.Alloc(); }), "ERROR: FixedPool.Add() failed. capacity = 4, count = 4");
    EXPECT_EQ(pool.LastIndexOf(pool[2], 1), 2);
    EXPECT_FALSE(pool.Contains(MakeShared<int>(1)));

    EXPECT_EQ(ErrorText([&] { pool.RemoveRange(2, 3); }),
              "ERROR: FixedPool.RemoveRange() failed. start idx = 2, end idx = 5, count = 4");
    pool.RemoveRange(1, 2);
    pool.Alloc();
    EXPECT_EQ(ContentOf(pool.Trim()), (Ints{1, 2, 0}));

    pool.Purge();
    EXPECT_EQ(*pool.Alloc(), 4);
    pool.ReserveAddSafe(10);
    EXPECT_EQ(pool.FreeCount(), 3);
}

TEST(FixedPool, RefusesImpossibleSizes) {
    EXPECT_EQ(ErrorText([] { FixedPool<int*>(0); }),
              "ERROR: new FixedPool create failed. invalid param. capacity = 0, reserveCount = 0");
    EXPECT_EQ(ErrorText([] { FixedPool<int*>(1, 2, nullptr); }),
              "ERROR: new FixedPool create failed. capacity < reserveCount. capacity = 1, reserveCount = 2");
    EXPECT_EQ(ErrorText([] { FixedPool<int*>(1, 0, nullptr); }),
              "ERROR: FixedPool.ReserveAdd() failed. the allocator is null");
}

TEST(RecyclingContainers, AllocateNothingInSteadyState) {
    constexpr int SIZE = 50;
    const Testing::AllocationCounter construction;
    CachedList<int> list(SIZE);
    FastValueArray<int> values(SIZE);
    FastArray<Shared<int>> references(SIZE);
    FixedPool<Shared<int>> pool(SIZE, SIZE, Numbering());
    ASSERT_GT(construction.Count(), 0u);

    const Testing::AllocationCounter steadyState;
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < SIZE; ++i) {
            list.AddFirst(i);
            values.Insert(0, i);
            references.Add(pool.AllocAt(0));
        }

        values.Sort([](int x, int y) { return x - y; });
        pool.Sort([](const auto& x, const auto& y) { return *x - *y; });
        pool.ForEach([&](const Shared<int>& object) { references.Remove(object); });

        list.Remove(7);
        values.RemoveAt(7);
        pool.RemoveAt(7);
        references.Add(pool[0]);

        list.Clear();
        values.Clear();
        references.Clear();
        pool.Clear();
    }
    EXPECT_EQ(steadyState.Count(), 0u);
}

}  // namespace
}  // namespace Ext::Collection::AntiGC
