#pragma once

#include <cstdint>
#include <utility>

#include <tsl/ordered_map.h>

#include "foundation/containers/container_errors.h"
#include "foundation/containers/walk.h"

namespace Ext::Collection {

/// A hash map in insertion order whose walks throw when it is changed under them.
/// Walks and look-ups hand out copies, so both types should be cheap to copy.
template <typename Key, typename Value>
class GuardedMap {
    enum class Yield { Keys, Values, Pairs };

    template <Yield What>
    class Cursor {
    public:
        explicit Cursor(const GuardedMap& map) : map_(&map), check_(map.revision_) {}

        bool Has(int position) const {
            check_.Verify();
            return position < map_->Count();
        }

        auto At(int position) const {
            check_.Verify();
            const std::pair<Key, Value>& entry = *map_->entries_.nth(position);

            if constexpr (What == Yield::Keys) {
                return entry.first;
            } else if constexpr (What == Yield::Values) {
                return entry.second;
            } else {
                return entry;
            }
        }

    private:
        const GuardedMap* map_;
        RevisionCheck check_;
    };

public:
    using KeySequence = Walk<GuardedMap, Cursor<Yield::Keys>>;
    using ValueSequence = Walk<GuardedMap, Cursor<Yield::Values>>;
    using PairSequence = Walk<GuardedMap, Cursor<Yield::Pairs>>;

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(const Key& key) const { return entries_.find(key) != entries_.end(); }

    /// An empty `Value` for a key that is not there.
    Value Get(const Key& key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? Value{} : found->second;
    }

    /// Throws when the key is there already.
    void Add(const Key& key, Value value) {
        if (!entries_.try_emplace(key, std::move(value)).second) ThrowDuplicateKey();
        ++revision_;
    }

    /// Inserts or replaces. A replaced entry keeps its place.
    void Set(const Key& key, Value value) {
        ++revision_;
        entries_.insert_or_assign(key, std::move(value));
    }

    bool Remove(const Key& key) {
        if (entries_.erase(key) == 0) return false;

        ++revision_;
        return true;
    }

    void Clear() {
        ++revision_;
        entries_.clear();
    }

    KeySequence Keys() const { return KeySequence(*this); }
    ValueSequence Values() const { return ValueSequence(*this); }
    PairSequence Pairs() const { return PairSequence(*this); }

    auto begin() const { return Pairs().begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    tsl::ordered_map<Key, Value> entries_;
    std::uint64_t revision_ = 0;
};

}  // namespace Ext::Collection
