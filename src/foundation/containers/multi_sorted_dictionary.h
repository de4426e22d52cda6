#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "foundation/containers/container_errors.h"
#include "foundation/containers/walk.h"

namespace Ext::Collection {

/// A map from sorted keys to lists of values, each list in the order of adding. A key stays when its list empties.
///
/// Changing the set of keys makes the next step of a running walk throw.
template <typename Key, typename Value>
class MultiSortedDictionary {
public:
    /// Negative when the first key sorts before the second.
    using Comparer = std::function<int(const Key&, const Key&)>;
    using List = std::vector<Value>;

private:
    using Map = std::map<Key, List, std::function<bool(const Key&, const Key&)>>;

    /// Walks the keys with their lists.
    class EntryIterator {
    public:
        explicit EntryIterator(MultiSortedDictionary& owner)
            : entry_(owner.dict_.begin()), end_(owner.dict_.end()), check_(owner.revision_) {}

        typename Map::value_type& operator*() const { return *Verified(); }
        bool operator==(std::default_sentinel_t) const { return Verified() == end_; }
        void operator++() { entry_ = std::next(Verified()); }

    private:
        typename Map::iterator Verified() const {
            check_.Verify();
            return entry_;
        }

        typename Map::iterator entry_;
        typename Map::iterator end_;
        RevisionCheck check_;
    };

    struct KeyIterator : EntryIterator {
        using EntryIterator::EntryIterator;

        const Key& operator*() const { return EntryIterator::operator*().first; }
    };

    /// Walks every value with its key. A list's length is read once, when the walk reaches its key.
    class PairIterator {
    public:
        explicit PairIterator(MultiSortedDictionary& owner) : entry_(owner) { EnterList(); }

        std::pair<Key, Value> operator*() const {
            const auto& [key, list] = *entry_;
            RequireIndex(position_, std::ssize(list));
            return {key, list[position_]};
        }

        bool operator==(std::default_sentinel_t end) const { return entry_ == end; }

        void operator++() {
            if (++position_ < length_) return;
            ++entry_;
            EnterList();
        }

    private:
        void EnterList() {
            while (entry_ != std::default_sentinel && (*entry_).second.empty()) ++entry_;
            position_ = 0;
            length_ = entry_ == std::default_sentinel ? 0 : std::ssize((*entry_).second);
        }

        EntryIterator entry_;
        std::ptrdiff_t position_ = 0;
        std::ptrdiff_t length_ = 0;
    };

    struct ValueIterator : PairIterator {
        using PairIterator::PairIterator;

        Value operator*() const { return PairIterator::operator*().second; }
    };

    template <typename Iterator>
    struct View {
        MultiSortedDictionary* owner;

        Iterator begin() const { return Iterator(*owner); }
        std::default_sentinel_t end() const { return {}; }
    };

public:
    MultiSortedDictionary() : dict_(std::less<Key>()) {}

    explicit MultiSortedDictionary(Comparer comparer)
        : dict_([comparer = std::move(comparer)](const Key& x, const Key& y) { return comparer(x, y) < 0; }) {}

    /// The number of keys, not of values.
    int Count() const { return static_cast<int>(dict_.size()); }

    bool ContainsKey(const Key& key) const { return dict_.contains(key); }

    bool ContainsValue(const Value& value) const {
        return std::any_of(dict_.begin(), dict_.end(), [&](const auto& entry) {
            return std::find(entry.second.begin(), entry.second.end(), value) != entry.second.end();
        });
    }

    /// The key's live list. Asking for a missing key adds it.
    List& operator[](const Key& key) {
        const auto [entry, added] = dict_.try_emplace(key);
        if (added) ++revision_;
        return entry->second;
    }

    void Add(const Key& key, Value value) { (*this)[key].push_back(std::move(value)); }

    bool Remove(const Key& key) {
        if (dict_.erase(key) == 0) return false;

        ++revision_;
        return true;
    }

    void Clear() {
        ++revision_;
        dict_.clear();
    }

    View<KeyIterator> Keys() { return {this}; }
    View<ValueIterator> Values() { return {this}; }

    /// Each key with its live list.
    View<EntryIterator> Elements() { return {this}; }

    PairIterator begin() { return PairIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Map dict_;
    std::uint64_t revision_ = 0;
};

}  // namespace Ext::Collection
