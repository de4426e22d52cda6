#pragma once

#include <memory>
#include <type_traits>

namespace Ext::Collection {

/// Lets one function take a range either directly or, where it may be absent, by pointer. Null when it is absent.
template <typename Range>
auto* PresentRange(Range& range) {
    if constexpr (std::is_pointer_v<Range>) {
        return range;
    } else {
        return std::addressof(range);
    }
}

}  // namespace Ext::Collection
