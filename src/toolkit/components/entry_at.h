#pragma once

#include <iterator>
#include <type_traits>
#include <vector>

namespace Ext::Quelt3D {

template <class T>
int CountOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

template <class T>
bool HasEntry(const std::vector<T>& list, int index) {
    return index >= 0 && index < CountOf(list);
}

/// A copy of the entry, or `fallback` outside the list.
template <class T>
T EntryAt(const std::vector<T>& list, int index, std::type_identity_t<T> fallback = {}) {
    return HasEntry(list, index) ? T(list[index]) : fallback;
}

}  // namespace Ext::Quelt3D
