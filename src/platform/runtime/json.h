#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/json_value.h"
#include "platform/runtime/number_text.h"

/// Typed values to and from JSON. A record declares one field table, which serves reading, writing and its text form:
///
///     void MusicData::JsonFields(Engine::JsonTable& table) {
///         OrderedAssetData::JsonFields(table);
///         table("tt", title)("cps", composerId)("a", audio);
///     }
///
/// Fields may be numbers, booleans, texts, enumerations (as numbers), DateTime, Json, records, and optionals, shared
/// pointers, vectors, sets and maps of these. A type with a form of its own has `void ReadJson(const Json&)` and
/// `Json WriteJson() const` instead of a table.
///
/// A missing key leaves its field alone and an unknown key is ignored. JSON null empties a text, container, optional
/// or pointer; anywhere else it throws, as does a value of the wrong kind or out of range.
namespace Engine {

struct JsonSettings {
    /// When set, a member that cannot be written is reported here and left out; otherwise its error is thrown.
    std::function<void(const std::exception&)> onError;
};

class JsonWriter;

template <class T>
void ReadJson(const Json& json, T& value);

/// The keys of one record, bound to that record's fields.
class JsonTable {
public:
    /// A field that is read and written.
    template <class T>
    JsonTable& operator()(std::string_view key, T& field) {
        return Add({.key = key, .target = &field, .read = &ReadField<T>, .write = &WriteField<T>});
    }

    /// A further key that is read into a field and never written. Of two keys, the later in the object wins.
    template <class T>
    JsonTable& Alias(std::string_view key, T& field) {
        return Add({.key = key, .target = &field, .read = &ReadField<T>});
    }

    /// A key that is read as a T, handed to `set`, and never written.
    template <class T, class Set>
    JsonTable& Setter(std::string_view key, Set set) {
        return Add({.key = key, .set = [set](const Json& json) {
                        T value{};
                        ReadJson(json, value);
                        set(std::move(value));
                    }});
    }

    /// A key that is written from what `get` returns, and never read.
    template <class Get>
    JsonTable& Getter(std::string_view key, Get get) {
        return Add({.key = key, .get = [get](JsonWriter& writer) {
                        const auto& value = get();
                        return WriteField<std::remove_cvref_t<decltype(value)>>(&value, writer);
                    }});
    }

    JsonTable();
    ~JsonTable();

    void Read(const Json& object) const;
    Json Write(JsonWriter& writer) const;

private:
    struct Entry {
        std::string_view key;
        void* target = nullptr;
        void (*read)(const Json&, void*) = nullptr;
        Json (*write)(const void*, JsonWriter&) = nullptr;
        std::function<void(const Json&)> set;
        std::function<Json(JsonWriter&)> get;
    };

    template <class T>
    static void ReadField(const Json& json, void* field) {
        ReadJson(json, *static_cast<T*>(field));
    }

    template <class T>
    static Json WriteField(const void* field, JsonWriter& writer);

    JsonTable& Add(Entry entry);
    const Entry* FindReadable(std::string_view key) const;

    std::vector<Entry> entries_;
};

/// One conversion of a typed value into Json.
class JsonWriter {
public:
    explicit JsonWriter(const JsonSettings& settings) : settings_(settings) {}

    template <class T>
    Json Write(const T& value);

private:
    friend class JsonTable;

    /// Throws when `object` is already being written further up, which would never end.
    Json WritePointee(const void* object, Json (*write)(const void*, JsonWriter&));

    const JsonSettings& settings_;
    std::vector<const void*> pointees_;
};

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T ParseJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
Json ToJson(const T& value, const JsonSettings& settings = {}) {
    return JsonWriter(settings).Write(value);
}

template <class T>
std::string ToJsonText(const T& value, JsonLayout layout = JsonLayout::Compact, const JsonSettings& settings = {}) {
    return ToJson(value, settings).Dump(layout);
}

namespace Detail {

[[noreturn]] void ThrowJsonOutOfRange(int64_t value);
DateTime ReadJsonDateTime(const Json& json);
Json WriteJsonDateTime(DateTime time);

template <class T>
T ReadJsonInteger(const Json& json) {
    const int64_t value = json.AsInt64();
    if (!std::in_range<T>(value)) ThrowJsonOutOfRange(value);
    return static_cast<T>(value);
}

template <class Key>
Key ReadJsonKey(const std::string& key) {
    if constexpr (std::same_as<Key, std::string>) {
        return key;
    } else {
        return FromJson<Key>(ParseNumber<int64_t>(key));
    }
}

/// Reads a value that is not null into an empty text, optional, pointer or container.
template <class T>
void FillFromJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (requires { value.has_value(); }) {
        value = FromJson<typename T::value_type>(json);
    } else if constexpr (requires { typename T::element_type; }) {
        auto object = std::make_shared<std::remove_const_t<typename T::element_type>>();
        ReadJson(json, *object);
        value = T(std::move(object));
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [key, item] : json.Members()) {
            ReadJson(item, value[ReadJsonKey<typename T::key_type>(key)]);
        }
    } else {
        for (const Json& item : json.Items()) value.insert(value.end(), FromJson<typename T::value_type>(item));
    }
}

}  // namespace Detail

/// Reads `json` into an existing value; a record keeps the fields that the object lacks.
template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(Detail::ReadJsonInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::integral<T>) {
        value = Detail::ReadJsonInteger<T>(json);
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::same_as<T, DateTime>) {
        value = Detail::ReadJsonDateTime(json);
    } else if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (requires(JsonTable& table) { value.JsonFields(table); }) {
        JsonTable table;
        value.JsonFields(table);
        table.Read(json);
    } else {
        value = T();
        if (!json.IsNull()) Detail::FillFromJson(json, value);
    }
}

template <class T>
Json JsonWriter::Write(const T& value) {
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (requires(T& record, JsonTable& table) { record.JsonFields(table); }) {
        // One table serves both directions, so it binds fields as changeable; writing only looks at them.
        JsonTable table;
        const_cast<T&>(value).JsonFields(table);
        return table.Write(*this);
    } else if constexpr (std::same_as<T, DateTime>) {
        return Detail::WriteJsonDateTime(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, Json> ||
                         std::convertible_to<const T&, std::string_view>) {
        return Json(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Write(*value) : Json();
    } else if constexpr (requires { *value; }) {
        using Pointee = std::remove_cvref_t<decltype(*value)>;
        if (!value) return {};
        return WritePointee(&*value, [](const void* object, JsonWriter& writer) {
            return writer.Write(*static_cast<const Pointee*>(object));
        });
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json::Object members;
        for (const auto& [key, item] : value) members.emplace_back(Json(key).ToString(), Write(item));
        return members;
    } else if constexpr (requires { value.begin(); }) {
        Json items = Json::Array();
        for (const auto& item : value) items.Add(Write(item));
        return items;
    } else {
        return value.ToString();
    }
}

template <class T>
Json JsonTable::WriteField(const void* field, JsonWriter& writer) {
    return writer.Write(*static_cast<const T*>(field));
}

}  // namespace Engine
