#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace Engine {

/// A hash map that is walked in insertion order; `insert_or_assign` and `[]` keep the place of an existing key.
/// Its entries are const when walked: change a value through `it.value()`, `at`, `[]` or `FindValue`.
/// `erase` keeps the order and is linear.
template <class Key, class T, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using OrderedMap = tsl::ordered_map<Key, T, Hash, Equal>;

/// A hash set that is walked in insertion order.
template <class Key, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash, Equal>;

/// The value under `key` in an ordered or a standard map, or null.
template <class Map>
auto* FindValue(Map& map, const typename Map::key_type& key) {
    auto found = map.find(key);
    if constexpr (requires { found.value(); }) {
        return found == map.end() ? nullptr : &found.value();
    } else {
        return found == map.end() ? nullptr : &found->second;
    }
}

}  // namespace Engine
