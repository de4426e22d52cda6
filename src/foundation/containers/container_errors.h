#pragma once

#include <cstdint>

/// The failures that the containers share, kept out of line so that their templates stay small.
namespace Ext::Collection {

[[noreturn]] void ThrowDuplicateKey();
[[noreturn]] void ThrowChangedDuringWalk();
[[noreturn]] void ThrowOutsideRange(std::int64_t start, std::int64_t count, std::int64_t length);

/// Throws a range error unless the `count` slots from `start` on all lie within `length` slots.
inline void RequireRange(std::int64_t start, std::int64_t count, std::int64_t length) {
    if (start < 0 || count < 0 || start + count > length) ThrowOutsideRange(start, count, length);
}

inline void RequireIndex(std::int64_t index, std::int64_t length) {
    RequireRange(index, 1, length);
}

/// Throws a range error for a negative number of slots.
void RequireLength(int length);

}  // namespace Ext::Collection
