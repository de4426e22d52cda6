#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

namespace Engine {

/// Integers, reals and texts by key, and their form on disk.
class KeyValues {
public:
    using Entry = std::variant<int, float, std::string>;

    /// Nothing when the text is not what Serialize gives.
    static std::optional<KeyValues> Parse(std::string_view text);
    std::string Serialize() const;

    /// What Load found on disk.
    enum class Found {
        Nothing,   ///< Neither the file nor its last good copy: a first start.
        Whole,     ///< The file itself.
        Restored,  ///< The file was missing or damaged; the last good copy took its place, and is written back.
        Damaged,   ///< No copy could be read. What was there is set aside, and the values start empty.
    };

    /// Reads what Save wrote. When the file is missing or damaged, the last good copy takes its place; a damaged file
    /// is set aside with a warning, never deleted or written over.
    static KeyValues Load(const std::string& path, Found* found = nullptr);
    /// Writes the file and its spare copy, each whole or not at all. A failure is logged and gives false, and its
    /// reason goes to `error`.
    bool Save(const std::string& path, std::error_code* error = nullptr) const;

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
