#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/containers/container_errors.h"

namespace Ext::Collection {

/// Notices that a container has changed since a walk over it began. The container counts its changes in a revision.
class RevisionCheck {
public:
    explicit RevisionCheck(const std::uint64_t& revision) : revision_(&revision), expected_(revision) {}

    void Verify() const {
        if (*revision_ != expected_) ThrowChangedDuringWalk();
    }

private:
    const std::uint64_t* revision_;
    std::uint64_t expected_;
};

/// An iterator that holds a position instead of an address, so that no change of its container leaves it dangling.
/// The `Cursor` answers `Has(position)` and `At(position)`, and decides what a change means for the walk.
template <typename Cursor>
class WalkIterator {
public:
    using value_type = std::remove_cvref_t<decltype(std::declval<const Cursor&>().At(0))>;
    using difference_type = std::ptrdiff_t;

    explicit WalkIterator(Cursor cursor) : cursor_(std::move(cursor)) {}

    decltype(auto) operator*() const { return cursor_.At(position_); }
    bool operator==(std::default_sentinel_t) const { return !cursor_.Has(position_); }

    WalkIterator& operator++() {
        ++position_;
        return *this;
    }

    void operator++(int) { ++position_; }

private:
    Cursor cursor_;
    int position_ = 0;
};

/// A lazy sequence over a live container. Nothing is read until a walk begins, and each walk starts afresh.
template <typename Source, typename Cursor>
class Walk {
public:
    using value_type = typename WalkIterator<Cursor>::value_type;

    explicit Walk(const Source& source) : source_(&source) {}

    WalkIterator<Cursor> begin() const { return WalkIterator<Cursor>(Cursor(*source_)); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<value_type> ToVector() const {
        std::vector<value_type> elements;
        for (auto&& element : *this) elements.push_back(element);
        return elements;
    }

private:
    const Source* source_;
};

}  // namespace Ext::Collection
