#pragma once

#include <algorithm>
#include <span>

#include "foundation/containers/container_errors.h"

namespace Ext::Collection {

/// A checked stretch of an array, with the searches and rearrangements that the array containers share.
/// Results are indices into the whole array, or -1 for a miss. Nothing here allocates.
template <typename T>
class SlotRange {
public:
    /// Throws a range error when the stretch leaves `slots`.
    SlotRange(std::span<T> slots, int start, int count) : slots_(slots), start_(start), count_(count) {
        RequireRange(start, count, std::ssize(slots));
    }

    auto begin() const { return slots_.begin() + start_; }
    auto end() const { return begin() + count_; }

    int IndexOf(const T& item) const {
        for (int i = start_; i < start_ + count_; ++i) {
            if (item == slots_[i]) return i;
        }
        return -1;
    }

    int LastIndexOf(const T& item) const {
        for (int i = start_ + count_ - 1; i >= start_; --i) {
            if (item == slots_[i]) return i;
        }
        return -1;
    }

    void Reverse() const { std::reverse(begin(), end()); }

    /// Not stable. `comparison(x, y)` is negative when x sorts before y.
    template <typename Comparison>
    void Sort(const Comparison& comparison) const {
        std::sort(begin(), end(), [&](const T& x, const T& y) { return comparison(x, y) < 0; });
    }

    /// `comparison(element, item)` is positive when the item lies after the element: the reverse of `Sort`.
    template <typename Item, typename SearchComparison>
    int BinarySearch(const Item& item, const SearchComparison& comparison) const {
        int low = start_;
        int high = start_ + count_;

        while (low < high) {
            const int middle = low + (high - low) / 2;
            const auto side = comparison(slots_[middle], item);
            if (side == 0) return middle;

            if (side > 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return -1;
    }

private:
    std::span<T> slots_;
    int start_;
    int count_;
};

}  // namespace Ext::Collection
