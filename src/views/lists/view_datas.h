#pragma once

#include <algorithm>
#include <vector>

#include "platform/runtime/shared.h"

namespace Program::View::Common {

/// The records that a list shows, in order. The list refers to this object and copies nothing, so a change shows at
/// its next reload or refresh.
template <class ViewData>
class ViewDatas {
public:
    using Record = Engine::Shared<ViewData>;
    using Records = std::vector<Record>;

    ViewDatas() = default;
    explicit ViewDatas(Records values) : list_(std::move(values)) {}

    int Count() const { return static_cast<int>(list_.size()); }
    /// Null outside the list.
    Record Item(int index) const { return Has(index) ? list_[index] : nullptr; }
    Record operator[](int index) const { return Item(index); }

    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    /// By identity; -1 when it is not in the list.
    int FindIndex(const Record& value) const {
        const auto found = std::find(list_.begin(), list_.end(), value);
        return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
    }
    bool Contains(const Record& value) const { return FindIndex(value) >= 0; }

    void Reserve(int count) { list_.reserve(std::max(count, 0)); }
    void Reset(Records values) { list_ = std::move(values); }
    void Clear() { list_.clear(); }

    void Add(Record value) { list_.push_back(std::move(value)); }
    void AddRange(const Records& values) { InsertRange(Count(), values); }

    // An index outside the list means its nearer end.
    void Insert(int index, Record value) { list_.insert(PlaceOf(index), std::move(value)); }
    void InsertRange(int index, const Records& values) { list_.insert(PlaceOf(index), values.begin(), values.end()); }

    // Each tells whether a record was removed.
    bool Remove(const Record& value) { return RemoveAt(FindIndex(value)); }
    bool RemoveAt(int index) {
        if (!Has(index)) return false;

        list_.erase(PlaceOf(index));
        return true;
    }

private:
    bool Has(int index) const { return index >= 0 && index < Count(); }
    auto PlaceOf(int index) { return list_.begin() + std::clamp(index, 0, Count()); }

    Records list_;
};

}  // namespace Program::View::Common
