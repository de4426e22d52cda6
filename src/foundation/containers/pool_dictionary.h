#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/containers/guarded_map.h"
#include "foundation/containers/pool_entry.h"
#include "platform/runtime/error.h"
#include "platform/runtime/shared.h"

namespace Ext::Collection {

template <typename TKey, typename TValue>
class PoolDictionaryAutoObj;

/// A keyed cache of reference-counted entries, limited in number and in total weight.
///
/// An entry is committed while somebody holds it. After its last release it stays cached, uncommitted, until a new
/// entry needs the room; the oldest release goes first. Main thread only, `AddGarbage` aside.
template <typename TKey, typename TValue>
class PoolDictionary {
public:
    using RefData = PoolEntry<TKey, TValue>;
    using Entry = Engine::Shared<RefData>;

    enum class Flag { Null = 0, Committed = 1, Uncommitted = 2 };

    /// A `weightCapacity` of 0 or less is no limit.
    PoolDictionary(int capacity, int weightCapacity) { Initialize(capacity, weightCapacity); }

    PoolDictionary(const PoolDictionary&) = delete;
    PoolDictionary& operator=(const PoolDictionary&) = delete;

    ~PoolDictionary() {
        link_->dictionary = nullptr;
        Purge();
    }

    /// Starts over, empty, with new limits.
    void Initialize(int capacity, int weightCapacity) {
        Purge();
        capacity_ = capacity;
        weightCapacity_ = weightCapacity;
    }

    int Capacity() const { return capacity_; }
    int WeightCapacity() const { return weightCapacity_; }
    std::int64_t Weight() const { return weight_; }
    int Count() const { return CommitCount() + UncommitCount(); }
    int CommitCount() const { return foreground_.Count(); }
    int UncommitCount() const { return static_cast<int>(background_.size()); }

    Flag TryGetValue(const TKey& key, Entry& refData) const {
        refData = Find(key);
        if (!refData) return Flag::Null;
        return refData->BackgroundNode() ? Flag::Uncommitted : Flag::Committed;
    }

    Flag QueryState(const TKey& key) const {
        Entry entry;
        return TryGetValue(key, entry);
    }

    bool Contains(const TKey& key) const { return QueryState(key) != Flag::Null; }
    bool IsCommitted(const TKey& key) const { return QueryState(key) == Flag::Committed; }
    bool IsUncommitted(const TKey& key) const { return QueryState(key) == Flag::Uncommitted; }

    /// -1 for a key that is not there.
    int GetReferenceCount(const TKey& key) const {
        const Entry entry = Find(key);
        return entry ? entry->RefCount() : -1;
    }

    /// Evicts as needed and adds an entry, with one reference when `commit` is set. It does not look for the key first.
    /// Throws when the limits are reached and every entry is committed, or when the key is committed already.
    Entry Add(TKey key, TValue value, int weight, bool commit) {
        CheckWeight(weight, nullptr);

        Entry entry = std::make_shared<RefData>(std::move(key), std::move(value), weight);
        if (commit) {
            MoveToForeground(entry);
            entry->AddRef();
        } else {
            MoveToBackground(entry);
        }
        weight_ += entry->Weight();
        return entry;
    }

    /// Takes one more reference. Null for a key that is not there.
    Entry Commit(const TKey& key) {
        Entry entry = Find(key);
        if (!entry) return nullptr;

        if (entry->BackgroundNode()) MoveToForeground(entry);
        entry->AddRef();
        return entry;
    }

    /// Releases one reference, or all with `force`, and returns whether that was the end of the commitment. The entry
    /// then stays cached when `keep` is set. A `gen` of 0 or more must be the entry's generation.
    bool Decommit(const TKey& key, bool keep, bool force, int gen) {
        return DecommitEntry(foreground_.Get(key), keep, force, gen);
    }

    void DecommitForceAll(bool keep) {
        for (const Entry& entry : foreground_.Values().ToVector()) DecommitEntry(entry, keep, true, ANY_GENERATION);
    }

    /// Removes the entry whoever holds it; their handles become invalid.
    bool Remove(const TKey& key) { return RemoveEntry(Find(key)); }

    /// May evict other entries, but never this one, and never throws.
    bool ModifyWeight(const TKey& key, int weight) { return ModifyEntryWeight(Find(key), weight); }

    void RemoveUnusedAll() {
        while (!background_.empty()) RemoveEntry(background_.front());
    }

    void Purge() {
        DecommitForceAll(false);
        RemoveUnusedAll();
        weight_ = 0;
    }

    /// Queues the release of one reference for the next `ClearGarbages`. Safe on any thread.
    void AddGarbage(const TKey& key, int foregroundGeneration) { link_->Queue({key, foregroundGeneration, nullptr}); }

    /// Performs the queued releases whose entry is still in the same generation. Call once per frame.
    void ClearGarbages() {
        for (const GarbageData& garbage : link_->TakeQueued()) {
            DecommitEntry(garbage.entry ? garbage.entry : foreground_.Get(garbage.key), true, false,
                          garbage.generation);
        }
    }

    /// A snapshot: the committed entries, then the uncommitted ones from the newest release to the oldest.
    std::vector<Entry> GetEnumerator() const {
        std::vector<Entry> entries = foreground_.Values().ToVector();
        entries.insert(entries.end(), background_.begin(), background_.end());
        return entries;
    }

private:
    friend class PoolDictionaryAutoObj<TKey, TValue>;

    static constexpr int ANY_GENERATION = -1;

    struct GarbageData {
        TKey key;
        int generation;
        Entry entry;  ///< Set by a handle: by now its key may belong to another entry.
    };

    /// What a handle may touch from any thread, and after the dictionary has gone.
    class Link {
    public:
        explicit Link(PoolDictionary* owner) : dictionary(owner) {}

        PoolDictionary* dictionary;  ///< Main thread only. Null once it is destroyed.

        void Queue(GarbageData garbage) {
            const std::scoped_lock lock(garbageSync_);
            garbageList_.push_back(std::move(garbage));
            hasGarbage_ = true;
        }

        std::vector<GarbageData> TakeQueued() {
            if (!hasGarbage_) return {};

            const std::scoped_lock lock(garbageSync_);
            hasGarbage_ = false;
            return std::exchange(garbageList_, {});
        }

    private:
        std::mutex garbageSync_;
        std::vector<GarbageData> garbageList_;
        std::atomic<bool> hasGarbage_ = false;
    };

    Entry Find(const TKey& key) const {
        if (Entry committed = foreground_.Get(key)) return committed;

        const auto found = std::find_if(background_.begin(), background_.end(),
                                        [&](const Entry& entry) { return entry->Key() == key; });
        return found == background_.end() ? nullptr : *found;
    }

    bool IsInForeground(const Entry& entry) const { return entry && foreground_.Get(entry->Key()) == entry; }
    bool Holds(const Entry& entry) const { return entry && (entry->BackgroundNode() || IsInForeground(entry)); }

    bool DecommitEntry(const Entry& entry, bool keep, bool force, int gen) {
        if (!IsInForeground(entry)) return false;
        if (gen >= 0 && gen != entry->Generation()) return false;
        if (!force && !entry->ReleaseRef()) return false;

        if (!keep) return RemoveEntry(entry);

        Unlink(entry);
        MoveToBackground(entry);
        return true;
    }

    /// By value, because the caller's reference may be the very one that is unlinked.
    bool RemoveEntry(Entry entry) {
        if (!Holds(entry)) return false;

        Unlink(entry);
        DecreaseWeight(*entry);
        return true;
    }

    bool ModifyEntryWeight(const Entry& entry, int weight) {
        if (!Holds(entry)) return false;

        DecreaseWeight(*entry);
        if (weight > 0) CheckWeight(weight, entry);
        entry->SetWeight(weight);
        weight_ += entry->Weight();
        return true;
    }

    void MoveToForeground(const Entry& entry) {
        foreground_.Add(entry->Key(), entry);
        if (entry->BackgroundNode()) Unlink(entry);
        entry->ResetGeneration();
    }

    void MoveToBackground(const Entry& entry) {
        background_.push_front(entry);
        entry->SetBackgroundNode(background_.begin());
    }

    void Unlink(const Entry& entry) {
        if (const auto position = entry->BackgroundNode()) {
            entry->SetBackgroundNode(std::nullopt);
            background_.erase(*position);
        } else {
            entry->Discard();
            foreground_.Remove(entry->Key());
        }
    }

    void DecreaseWeight(const RefData& entry) { weight_ = std::max<std::int64_t>(0, weight_ - entry.Weight()); }

    /// The count may reach its limit, but the weight must stay below its own.
    bool IsOverLimits(int addedWeight) const {
        const bool tooHeavy = addedWeight > 0 && weightCapacity_ > 0 && weight_ + addedWeight >= weightCapacity_;
        return tooHeavy || Count() >= capacity_;
    }

    /// Makes room for `addedWeight` as far as uncommitted entries allow, sparing the entry being modified.
    void CheckWeight(int addedWeight, const Entry& modify) {
        if (IsOverLimits(addedWeight) && background_.empty() && !modify && CommitCount() > 0) {
            throw Engine::Error("PoolDictionary Error: overflow");
        }

        while (IsOverLimits(addedWeight)) {
            const auto oldest = std::find_if(background_.rbegin(), background_.rend(),
                                             [&](const Entry& entry) { return entry != modify; });
            if (oldest == background_.rend()) return;
            RemoveEntry(*oldest);
        }
    }

    GuardedMap<TKey, Entry> foreground_;  ///< The committed entries.
    std::list<Entry> background_;         ///< The uncommitted entries, the newest release first.
    int capacity_ = 0;
    int weightCapacity_ = 0;
    std::int64_t weight_ = 0;
    const std::shared_ptr<Link> link_ = std::make_shared<Link>(this);
};

}  // namespace Ext::Collection
