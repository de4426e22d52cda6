#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "foundation/containers/container_errors.h"
#include "foundation/containers/fast_array_checks.h"
#include "foundation/containers/slot_range.h"
#include "foundation/containers/walk.h"

namespace Ext::Collection::AntiGC {

/// What a fast array holds. Vacated slots are reset for references, so that they keep nothing alive, and left as
/// they are for values.
enum class ElementKind { Reference, Value };

/// A list on one reused backing array, which allocates nothing while it stays within its capacity.
/// Every check runs before anything changes. Use it as `FastArray` or `FastValueArray`.
template <typename T, ElementKind Kind>
class BasicFastArray {
public:
    explicit BasicFastArray(int capacity) { Reserve(std::max(1, capacity)); }
    BasicFastArray(int capacity, int count) : BasicFastArray(capacity) { Resize(count); }

    BasicFastArray(int capacity, std::span<const T> items) : BasicFastArray(capacity) {
        AddRange(items, 0, static_cast<int>(items.size()));
    }

    /// Adopts the caller's array as the backing array, until the container grows or is purged.
    explicit BasicFastArray(std::span<T> items) : pool_(items), count_(Capacity()) {}

    /// The copy has the same elements and capacity, and can grow even when `src` cannot.
    BasicFastArray(const BasicFastArray& src) : BasicFastArray(src.Capacity(), src.pool_.first(src.count_)) {}
    BasicFastArray& operator=(const BasicFastArray&) = delete;

    static BasicFastArray Cast(std::span<T> items) { return BasicFastArray(items); }
    static BasicFastArray Copy(const BasicFastArray& src) { return src; }
    BasicFastArray Clone() const { return *this; }

    int Capacity() const { return static_cast<int>(pool_.size()); }
    int Count() const { return count_; }
    bool Fix() const { return fix_; }
    bool IsReadOnly() const { return false; }

    /// The backing array itself, as long as the capacity.
    std::span<T> Pool() { return pool_; }
    std::span<T> ToArray() { return pool_; }

    /// Reaches every slot within the capacity, also those past `Count`.
    T& operator[](int idx) { return Slot(idx); }
    const T& operator[](int idx) const { return Slot(idx); }

    void Resize(int count) {
        RequireLength(count);
        if (count > Capacity()) AllocateMore(count);
        count_ = count;
    }

    /// Grows to exactly `reserveCount` slots, even in a fixed array.
    void Reserve(int reserveCount) {
        if (reserveCount > Capacity()) Reallocate(reserveCount);
    }

    void Add(T item) { AddAt(std::move(item), count_); }
    void Insert(int index, T item) { AddAt(std::move(item), index); }

    void AddAt(T item, int idx) {
        RequireRange(idx, 0, count_);
        Resize(count_ + 1);
        std::move_backward(At(idx), At(count_ - 1), At(count_));
        pool_[idx] = std::move(item);
    }

    void AddRange(std::span<const T> items, int start, int count) { AddAtRange(items, count_, start, count); }

    void AddAtRange(std::span<const T> items, int idx, int start, int count) {
        // `items` may be the backing array, which has to survive a growth half way.
        const auto keepAlive = storage_;
        for (const T& item : SlotRange(items, start, count)) AddAt(item, idx++);
    }

    /// Stores `creator(i)` in each slot i of the range, and extends the content over it. Does not grow.
    template <typename Creator>
    void Fill(int idx, int count, const Creator& creator) {
        RequireRange(idx, count, Capacity());
        count_ = std::max(count_, idx + count);
        for (int i = idx; i < idx + count; ++i) Slot(i) = creator(i);
    }

    bool Remove(const T& item) {
        const int idx = IndexOf(item);
        if (idx >= 0) RemoveAt(idx);
        return idx >= 0;
    }

    void RemoveAt(int idx) {
        RequireIndex(idx, count_);
        RemoveRange(idx, 1);
    }

    /// A `count` that is negative or reaches past the end removes to the end.
    void RemoveRange(int startIdx, int count) {
        CHECK.RemoveRange(startIdx, count_);
        if (count < 0 || count > count_ - startIdx) count = count_ - startIdx;
        if (count == 0) return;

        if constexpr (Kind == ElementKind::Reference) {
            std::fill(std::move(At(startIdx + count), At(count_), At(startIdx)), At(count_), T{});
        } else {
            std::copy(At(startIdx + count), At(count_), At(startIdx));
        }
        count_ -= count;
    }

    void Clear() { RemoveRange(0, count_); }

    /// Starts over on a new backing array of exactly `capacity` slots, even in a fixed array.
    void Purge(int capacity, int count = 0)
        requires(Kind == ElementKind::Reference)
    {
        CHECK.Purge(capacity);
        count_ = 0;
        Reallocate(capacity);
        Resize(count);
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    // `startIdx` is the lower end of the range in both directions. A miss is -1.
    int IndexOf(const T& item, int startIdx = 0) const { return IndexOf(item, startIdx, CountFrom(startIdx)); }
    int IndexOf(const T& item, int startIdx, int count) const { return Range(startIdx, count).IndexOf(item); }
    int LastIndexOf(const T& item, int startIdx = 0) const { return LastIndexOf(item, startIdx, CountFrom(startIdx)); }
    int LastIndexOf(const T& item, int startIdx, int count) const { return Range(startIdx, count).LastIndexOf(item); }

    void Reverse() { Reverse(0, count_); }
    void Reverse(int startIdx, int count) { Range(startIdx, count).Reverse(); }

    /// See `SlotRange` for the sign of the two kinds of comparison.
    void Sort(const auto& comparison) { Sort(0, count_, comparison); }
    void Sort(int startIdx, int count, const auto& comparison) { Range(startIdx, count).Sort(comparison); }

    int BinarySearch(const auto& item, const auto& comparison) const {
        return BinarySearch(0, count_, item, comparison);
    }

    int BinarySearch(int startIdx, int count, const auto& item, const auto& comparison) const {
        return Range(startIdx, count).BinarySearch(item, comparison);
    }

    void CopyTo(int sourceIndex, std::span<T> destination, int destinationIndex, int count) const {
        CHECK.CopyRange(std::ssize(destination), std::int64_t{destinationIndex} + count);
        const auto source = Range(sourceIndex, count);
        std::copy(source.begin(), source.end(), SlotRange(destination, destinationIndex, count).begin());
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        CHECK.CopyAll(false, std::ssize(array), arrayIndex, count_);
        CopyTo(0, array, arrayIndex, count_);
    }

    void CopyTo(std::vector<T>* array, int arrayIndex) const {
        CHECK.CopyAll(array == nullptr, array ? std::ssize(*array) : 0, arrayIndex, count_);
        CopyTo(0, *array, arrayIndex, count_);
    }

    /// A copy of `count` elements from `start` on.
    std::vector<T> Trim(int start, int count) const {
        CHECK.Trim(count_, start, count);
        const auto range = Range(start, count);
        return std::vector<T>(range.begin(), range.end());
    }

    /// A walk visits as many slots as there were elements at its start, whatever changes meanwhile.
    auto begin() const { return WalkIterator(Cursor{this, count_}); }
    std::default_sentinel_t end() const { return {}; }

protected:
    void SetFix() { fix_ = true; }

private:
    static constexpr int SMALLEST_GROWN_CAPACITY = 32;
    static constexpr FastArrayChecks CHECK{Kind == ElementKind::Reference ? "FastArray" : "FastValueArray"};

    struct Cursor {
        const BasicFastArray* array;
        int count;

        bool Has(int position) const { return position < count; }
        const T& At(int position) const { return array->Slot(position); }
    };

    T& Slot(int idx) const {
        RequireIndex(idx, Capacity());
        return pool_[idx];
    }

    auto At(int idx) const { return pool_.begin() + idx; }
    int CountFrom(int startIdx) const { return count_ - std::clamp(startIdx, 0, count_); }
    SlotRange<T> Range(int startIdx, int count) const { return {pool_, startIdx, count}; }

    void AllocateMore(int needed) {
        if (fix_) CHECK.RefuseGrowth(Capacity(), count_);
        Reserve(std::max({SMALLEST_GROWN_CAPACITY, 2 * count_, needed}));
    }

    /// Copies, because the old array may be the caller's.
    void Reallocate(int capacity) {
        auto storage = std::make_shared<T[]>(capacity);
        std::copy(At(0), At(count_), storage.get());
        pool_ = std::span<T>(storage.get(), capacity);
        storage_ = std::move(storage);
    }

    std::shared_ptr<T[]> storage_;  ///< Null while the backing array is the caller's.
    std::span<T> pool_;
    int count_ = 0;
    bool fix_ = false;
};

/// A fast array that throws where it would have to grow.
template <typename T, ElementKind Kind>
class BasicFixedArray : public BasicFastArray<T, Kind> {
public:
    /// A `count` beyond the capacity still grows the array, this once.
    explicit BasicFixedArray(int capacity, int count = 0) : BasicFastArray<T, Kind>(capacity, count) { this->SetFix(); }

    BasicFixedArray(const BasicFixedArray&) = delete;
};

template <typename T>
using FastArray = BasicFastArray<T, ElementKind::Reference>;

template <typename T>
using FastValueArray = BasicFastArray<T, ElementKind::Value>;

template <typename T>
using FixedArray = BasicFixedArray<T, ElementKind::Reference>;

template <typename T>
using FixedValueArray = BasicFixedArray<T, ElementKind::Value>;

}  // namespace Ext::Collection::AntiGC
