#pragma once

#include <array>
#include <cstdint>

#include "content/music/music_pattern.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

/// Something for each chart, by pattern code. A Master chart has the code of its Hard one, so there is a map for each
/// category and another for each type. A value that is no type throws.
template <class T>
class PatternMaps {
public:
    using Map = Engine::OrderedMap<int64_t, T>;
    using Category = MusicPattern::Category;

    Map& Of(Category category) { return byCategory_[category == Category::Master]; }
    const Map& Of(Category category) const { return byCategory_[category == Category::Master]; }

    Map& Of(PatternType type) { return byType_.at(static_cast<size_t>(type)); }
    const Map& Of(PatternType type) const { return byType_.at(static_cast<size_t>(type)); }

    /// A value-initialised T when the map of that category or type lacks the code.
    template <class Selector>
    T Get(int64_t code, Selector selector) const {
        const T* found = Engine::FindValue(Of(selector), code);
        return found ? *found : T{};
    }

    /// Enters the value in the map of the type and in that of the type's category.
    void Set(int64_t code, PatternType type, const T& value) {
        Of(type)[code] = value;
        Of(MusicPattern::ToCategory(type))[code] = value;
    }

    int Count() const { return static_cast<int>(Of(Category::Basic).size() + Of(Category::Master).size()); }

    void Clear() { *this = {}; }

private:
    std::array<Map, static_cast<size_t>(Category::MaxNum)> byCategory_;
    std::array<Map, static_cast<size_t>(PatternType::MaxNum)> byType_;
};

}  // namespace Program::Model::Service::Content
