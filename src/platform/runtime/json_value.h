#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class JsonLayout { Compact, Indented };

/// Any JSON value. Integers are exact to 64 bits and objects keep the order of their keys.
/// Asking a value for what it is not throws. json.h converts to and from typed values.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    Json(double value);
    Json(float value);  ///< Keeps the float's own shortest digits: 0.1f is written as 0.1.
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    Json(T value) : Json(static_cast<int64_t>(value)) {}

    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws on a malformed text.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const;      ///< Also takes an integer: true unless 0.
    int AsInt() const;        ///< Also takes a real without a fraction.
    int64_t AsInt64() const;  ///< Also takes a real without a fraction.
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// The number of items or members; 0 for any other kind.
    int Count() const;
    /// The member with this key, matched exactly and then ignoring case; null when there is none.
    const Json* Find(std::string_view key) const;
    /// As Find, but a missing member is the null value.
    const Json& operator[](std::string_view key) const;
    /// Throws past the end.
    const Json& At(int index) const;

    /// Appends an item; a null value becomes an array first.
    Json& Add(Json item);
    /// Replaces a member in its place or appends it; a null value becomes an object first.
    Json& Set(std::string_view key, Json value);

    /// The JSON text. The indented layout has one element to a line and two spaces to a level.
    std::string Dump(JsonLayout layout = JsonLayout::Compact) const;
    /// A string's own characters, the empty text for null, and the indented JSON text of anything else.
    std::string ToString() const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace Engine
