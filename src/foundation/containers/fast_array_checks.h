#pragma once

#include <cstdint>
#include <string_view>

namespace Ext::Collection::AntiGC {

/// The argument checks of the fast arrays. Each throws with a text that names the kind of array.
struct FastArrayChecks {
    std::string_view className;

    [[noreturn]] void RefuseGrowth(int capacity, int count) const;

    void RemoveRange(int startIdx, int count) const;
    void Purge(int capacity) const;
    void CopyRange(std::int64_t destinationLength, std::int64_t end) const;
    void CopyAll(bool arrayIsNull, std::int64_t arrayLength, int arrayIndex, int count) const;
    void Trim(int listCount, int start, int count) const;
};

}  // namespace Ext::Collection::AntiGC
