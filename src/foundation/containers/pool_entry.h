#pragma once

#include <algorithm>
#include <limits>
#include <list>
#include <optional>
#include <utility>

#include "platform/runtime/shared.h"

namespace Ext::Collection {

/// One entry of a `PoolDictionary`. It is shared with the handles that hold it, and so may outlive its place there.
template <typename TKey, typename TValue>
class PoolEntry {
public:
    using Position = typename std::list<Engine::Shared<PoolEntry>>::iterator;

    PoolEntry(TKey key, TValue value, int weight) : key_(std::move(key)), value_(std::move(value)) {
        SetWeight(weight);
    }

    const TKey& Key() const { return key_; }
    const TValue& Value() const { return value_; }

    /// The number of holders; 0 while uncommitted.
    int RefCount() const { return refCount_; }
    void AddRef() { ++refCount_; }

    /// Returns whether no holder is left.
    bool ReleaseRef() {
        if (refCount_ > 0) --refCount_;
        return refCount_ == 0;
    }

    void Discard() { refCount_ = 0; }

    int Weight() const { return weight_; }
    void SetWeight(int weight) { weight_ = std::max(0, weight); }

    /// Goes up each time the entry becomes committed, wrapping to 0.
    int Generation() const { return gen_; }
    void ResetGeneration() { gen_ = gen_ == std::numeric_limits<int>::max() ? 0 : gen_ + 1; }

    /// The entry's place among the uncommitted ones, while it is one of them.
    const std::optional<Position>& BackgroundNode() const { return bgNode_; }
    void SetBackgroundNode(std::optional<Position> position) { bgNode_ = position; }

private:
    const TKey key_;
    const TValue value_;
    int refCount_ = 0;
    int weight_ = 0;
    int gen_ = 0;
    std::optional<Position> bgNode_;
};

}  // namespace Ext::Collection
