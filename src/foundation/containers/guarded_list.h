#pragma once

#include <cstdint>
#include <vector>

#include "foundation/containers/walk.h"

namespace Ext::Collection {

/// A list whose walks throw when it is changed under them. Walks hand out copies, so `T` should be cheap to copy.
template <typename T>
class GuardedList {
public:
    class Cursor {
    public:
        explicit Cursor(const GuardedList& list) : list_(&list), check_(list.revision_) {}

        bool Has(int position) const {
            check_.Verify();
            return position < list_->Count();
        }

        T At(int position) const { return list_->At(position); }

    private:
        const GuardedList* list_;
        RevisionCheck check_;
    };

    using Sequence = Walk<GuardedList, Cursor>;

    int Count() const { return static_cast<int>(items_.size()); }

    /// An empty `T` outside the list.
    T At(int index) const { return index >= 0 && index < Count() ? items_[index] : T{}; }

    const std::vector<T>& Items() const { return items_; }

    /// The elements, for changing them. Counts as a change.
    std::vector<T>& Edit() {
        ++revision_;
        return items_;
    }

    WalkIterator<Cursor> begin() const { return Sequence(*this).begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T> items_;
    std::uint64_t revision_ = 0;
};

}  // namespace Ext::Collection
