#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/containers/pool_dictionary_auto_obj.h"
#include "foundation/containers/ref_counted.h"
#include "support/foundation/error_text.h"

namespace Ext::Collection {
namespace {

using Cache = PoolDictionary<std::string, int>;
using Handle = PoolDictionaryAutoObj<std::string, int>;

std::string KeysOf(const Cache& cache) {
    std::string keys;
    for (const auto& entry : cache.GetEnumerator()) keys += entry->Key();
    return keys;
}

TEST(PoolDictionary, EvictsTheOldestReleaseAndNeverAHeldEntry) {
    Cache cache(2, 0);
    Handle a("a", 1, 0, &cache);
    Handle b("b", 2, 0, &cache);
    EXPECT_EQ(Testing::ErrorText([&] { cache.Add("c", 3, 0, true); }), "PoolDictionary Error: overflow");

    b.Dispose();
    a.Dispose();
    cache.Add("c", 3, 0, true);
    EXPECT_EQ(KeysOf(cache), "ca");
    EXPECT_EQ(cache.GetReferenceCount("a"), 0);
    EXPECT_EQ(cache.GetReferenceCount("b"), -1);
}

TEST(PoolDictionary, KeepsTheWeightStrictlyBelowItsLimitWhereItCan) {
    Cache cache(10, 100);
    cache.Add("a", 1, 60, false);
    cache.Add("b", 2, 39, false);
    EXPECT_EQ(KeysOf(cache), "ba");

    cache.Add("c", 3, 1, true);
    EXPECT_EQ(KeysOf(cache), "cb");
    EXPECT_THROW(cache.Add("c", 4, 5, true), Engine::ArgumentError);
    EXPECT_EQ(cache.Weight(), 40);

    cache.Add("d", 4, 1, false);
    EXPECT_TRUE(cache.ModifyWeight("b", 500));
    EXPECT_EQ(KeysOf(cache), "cb");
    EXPECT_EQ(cache.Weight(), 501);
}

TEST(PoolDictionary, AnEntryIsCommittedUntilItsLastHandleLetsGo) {
    Cache cache(4, 0);
    Handle first("a", 1, 5, &cache);
    auto second = std::make_unique<Handle>(cache.Commit("a"), &cache);

    first.Dispose();
    first.Dispose();
    EXPECT_FALSE(first.Valid());
    EXPECT_EQ(second->RefCount(), 1);

    std::thread([&] { second.reset(); }).join();
    EXPECT_TRUE(cache.IsCommitted("a"));
    cache.ClearGarbages();
    EXPECT_TRUE(cache.IsUncommitted("a"));

    cache.AddGarbage("a", 1);
    EXPECT_EQ(cache.Commit("a")->Generation(), 2);
    cache.ClearGarbages();
    EXPECT_EQ(cache.GetReferenceCount("a"), 1);
}

struct SingleUseHandle : Handle {
    using Handle::Handle;
    bool CanRecycle() const override { return false; }
};

TEST(PoolDictionary, AnOldHandleLeavesTheReloadedEntryAlone) {
    Cache cache(4, 0);
    auto dropped = std::make_unique<Handle>("a", 1, 5, &cache);
    Handle disposed(cache.Commit("a"), &cache);
    SingleUseHandle singleUse(cache.Commit("a"), &cache);
    cache.Remove("a");
    EXPECT_FALSE(disposed.Valid());

    SingleUseHandle reloaded("a", 2, 7, &cache);
    EXPECT_FALSE(disposed.ModifyWeight(50));
    disposed.Dispose();
    singleUse.Dispose();
    dropped.reset();
    cache.ClearGarbages();
    EXPECT_TRUE(reloaded.Valid());
    EXPECT_EQ(cache.Weight(), 7);

    reloaded.Dispose();
    EXPECT_EQ(cache.Count(), 0);
}

TEST(PoolDictionary, AHandleMayOutliveIt) {
    auto cache = std::make_unique<Cache>(4, 0);
    Handle dropped("a", 1, 0, cache.get());
    Handle disposed("b", 2, 0, cache.get());
    cache.reset();

    EXPECT_EQ(dropped.Dictionary(), nullptr);
    EXPECT_FALSE(dropped.Valid());
    EXPECT_FALSE(dropped.ModifyWeight(1));
    disposed.Dispose();
    EXPECT_EQ(disposed.Value(), 2);
}

TEST(RefCounted, DestroysItsTargetOnceAtTheLastRelease) {
    int destroyed = 0;
    RefCounted<int*> shared(&destroyed, [](int* count) { ++*count; });
    shared.AddRef();
    shared.AddRef();

    shared.ReleaseRef();
    EXPECT_TRUE(shared);
    shared.ReleaseRef();
    shared.ReleaseRef();
    EXPECT_FALSE(shared);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(shared.ReferenceCount(), 0);
}

}  // namespace
}  // namespace Ext::Collection
