#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Integers, reals and texts by key, and their form on disk.
class KeyValues {
public:
    using Entry = std::variant<int, float, std::string>;

    /// Nothing when the text is not what Serialize gives.
    static std::optional<KeyValues> Parse(std::string_view text);
    std::string Serialize() const;

    /// Reads what Save wrote. A damaged file is set aside with a warning, and the last good copy takes its place.
    static KeyValues Load(const std::string& path);
    /// Writes the file and its spare copy, each whole or not at all. A failure is logged and gives false.
    bool Save(const std::string& path) const;

    /// `fallback` when the key is missing or holds another kind of value.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = entries_.find(key);
        const T* value = entry != entries_.end() ? std::get_if<T>(&entry->second) : nullptr;
        return value ? *value : fallback;
    }

    bool Has(std::string_view key) const { return entries_.contains(key); }
    void Set(std::string_view key, Entry value) { entries_[std::string(key)] = std::move(value); }
    void Delete(std::string_view key) { entries_.erase(std::string(key)); }

    bool operator==(const KeyValues&) const = default;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Engine
