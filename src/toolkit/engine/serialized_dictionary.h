#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ext::Quelt3D {

/// A dictionary that a scene gives as two parallel lists. Of two equal keys, the later holds.
template <class Key, class Value>
class SerializedDictionary {
public:
    using Map = std::unordered_map<Key, Value>;

    // Set by the scene.
    std::vector<Key> builtKeys;
    std::vector<Value> builtValues;  ///< At least one for each key.

    const std::vector<Key>& BuiltKeys() const { return builtKeys; }
    const std::vector<Value>& BuiltValues() const { return builtValues; }
    int BuiltCount() const { return static_cast<int>(builtKeys.size()); }

    void ResetBuiltDatas(const std::vector<std::pair<Key, Value>>& pairs) {
        builtKeys.clear();
        builtValues.clear();
        for (const auto& [key, value] : pairs) {
            builtKeys.push_back(key);
            builtValues.push_back(value);
        }
        Rebuild();
    }

    /// Fills the map from the lists again.
    void Rebuild() {
        dict_.emplace();
        for (int i = 0; i < BuiltCount(); ++i) dict_->insert_or_assign(builtKeys[i], builtValues.at(i));
    }

    /// Built on first use.
    Map& AsDictionary() {
        if (!dict_) Rebuild();
        return *dict_;
    }

    operator Map&() { return AsDictionary(); }

private:
    std::optional<Map> dict_;
};

}  // namespace Ext::Quelt3D
