#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/containers/container_errors.h"
#include "foundation/containers/fixed_pool_checks.h"
#include "foundation/containers/slot_range.h"
#include "foundation/containers/walk.h"

namespace Ext::Collection::AntiGC {

/// A pool of at most `capacity` objects, which circulate between a free stack and a list of live ones.
///
/// `T` is a reference to an object (a `Shared`, a `Ref`, a pointer), so searches go by identity. The object freed last
/// is handed out first, in the state in which it was left. Every check runs before anything changes.
template <typename T>
class FixedPool {
public:
    using TAllocator = std::function<T(FixedPool&)>;

    /// Needs `SetAllocator` before the first object is taken.
    explicit FixedPool(int capacity) { MakeSlots(capacity, 0); }

    FixedPool(int capacity, int reserveCount, TAllocator allocator) : allocator_(std::move(allocator)) {
        MakeSlots(capacity, reserveCount);
        ReserveAdd(reserveCount);
    }

    FixedPool(const FixedPool&) = delete;
    FixedPool& operator=(const FixedPool&) = delete;

    int Capacity() const { return static_cast<int>(pool_.size()); }
    int AllocCount() const { return count_ + FreeCount(); }
    int FreeCount() const { return static_cast<int>(cache_.size()); }
    int Count() const { return count_; }

    const TAllocator& Allocator() const { return allocator_; }
    void SetAllocator(TAllocator allocator) { allocator_ = std::move(allocator); }

    const T& operator[](int idx) const {
        RequireIndex(idx, Capacity());
        return pool_[idx];
    }

    /// Appends a free object to the live ones, making one when none is free.
    T Alloc() {
        FixedPoolChecks::Room("Add", Capacity(), count_);
        return TakeFree(count_);
    }

    T AllocAt(int idx) {
        FixedPoolChecks::Index("AddAt", idx, count_, count_);
        FixedPoolChecks::Room("AddAt", Capacity(), count_);
        return TakeFree(idx);
    }

    /// Makes `reserveCount` more free objects.
    void ReserveAdd(int reserveCount) {
        FixedPoolChecks::ReserveAdd(Capacity(), AllocCount(), reserveCount, allocator_ != nullptr);
        for (int i = 0; i < reserveCount; ++i) cache_.push_back(allocator_(*this));
    }

    /// Makes as many of `reserveCount` more as there is room for.
    void ReserveAddSafe(int reserveCount) { ReserveAdd(std::min(reserveCount, Capacity() - AllocCount())); }

    bool Remove(const T& item) {
        const int idx = IndexOf(item);
        if (idx >= 0) RemoveAt(idx);
        return idx >= 0;
    }

    void RemoveAt(int idx) {
        FixedPoolChecks::Index("RemoveAt", idx, count_ - 1, count_);
        RemoveRange(idx, 1);
    }

    void RemoveRange(int startIdx, int count) {
        if (count == 0) return;
        FixedPoolChecks::RemoveRange(startIdx, count, count_);

        cache_.insert(cache_.end(), At(startIdx), At(startIdx + count));
        std::fill(std::move(At(startIdx + count), At(count_), At(startIdx)), At(count_), T{});
        count_ -= count;
    }

    void Clear() { RemoveRange(0, count_); }

    /// Lets go of every object, which makes the whole capacity available again.
    void Purge() {
        Clear();
        cache_.clear();
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    // `startIdx` is the lower end of the range in both directions. A miss is -1.
    int IndexOf(const T& item, int startIdx = 0) const {
        FixedPoolChecks::SearchStart("IndexOf", startIdx, count_);
        return IndexOf(item, startIdx, count_ - startIdx);
    }

    int LastIndexOf(const T& item, int startIdx = 0) const {
        FixedPoolChecks::SearchStart("LastIndexOf", startIdx, count_);
        return LastIndexOf(item, startIdx, count_ - startIdx);
    }

    int IndexOf(const T& item, int startIdx, int count) const { return Live(startIdx, count).IndexOf(item); }
    int LastIndexOf(const T& item, int startIdx, int count) const { return Live(startIdx, count).LastIndexOf(item); }

    void Reverse() { Reverse(0, count_); }
    void Reverse(int startIdx, int count) { Live(startIdx, count).Reverse(); }

    /// See `SlotRange` for the sign of the two kinds of comparison.
    void Sort(const auto& comparison) { Sort(0, count_, comparison); }
    void Sort(int startIdx, int count, const auto& comparison) { Live(startIdx, count).Sort(comparison); }

    int BinarySearch(const auto& item, const auto& comparison) const {
        return BinarySearch(0, count_, item, comparison);
    }

    int BinarySearch(int startIdx, int count, const auto& item, const auto& comparison) const {
        return Live(startIdx, count).BinarySearch(item, comparison);
    }

    /// The live array itself, as long as the capacity.
    std::span<const T> ToArray() const { return pool_; }

    /// A copy of the live objects.
    std::vector<T> Trim() const { return std::vector<T>(pool_.begin(), pool_.begin() + count_); }

    /// A walk reads the count anew at every step, so it follows changes made meanwhile.
    auto begin() const { return WalkIterator(Cursor{this}); }
    std::default_sentinel_t end() const { return {}; }

    void ForEach(const auto& action) const {
        for (const T& item : *this) action(item);
    }

private:
    struct Cursor {
        const FixedPool* pool;

        bool Has(int position) const { return position < pool->Count(); }
        T At(int position) const { return (*pool)[position]; }
    };

    void MakeSlots(int capacity, int reserveCount) {
        FixedPoolChecks::Create(capacity, reserveCount);
        cache_.reserve(capacity);
        pool_.resize(capacity);
    }

    T TakeFree(int idx) {
        if (cache_.empty()) ReserveAdd(1);

        std::move_backward(At(idx), At(count_), At(count_ + 1));
        pool_[idx] = std::move(cache_.back());
        cache_.pop_back();
        ++count_;
        return pool_[idx];
    }

    auto At(int idx) { return pool_.begin() + idx; }
    SlotRange<T> Live(int startIdx, int count) { return {std::span(pool_).first(count_), startIdx, count}; }
    SlotRange<const T> Live(int startIdx, int count) const { return {ToArray().first(count_), startIdx, count}; }

    std::vector<T> cache_;  ///< The free stack; its top is the last element.
    std::vector<T> pool_;   ///< One slot per unit of capacity, of which the first `count_` are live.
    int count_ = 0;
    TAllocator allocator_;
};

}  // namespace Ext::Collection::AntiGC
