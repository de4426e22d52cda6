/*
 * Holds a JSON value as a variant and gives checked access to it. The kind is the index of the
 * variant's active alternative, so no separate tag can disagree with the content. Typed reads go
 * through Expect, which throws on a wrong kind, while lookups by key answer a missing member with
 * null. Add and Set turn a null value into a container before they fill it.
 */
#include "platform/runtime/json_value.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"

namespace Engine {
namespace {

// `T` and `wanted` must name the same alternative: `T` selects the value and `wanted` only words
// the error. The result refers into the variant and is const when the variant is.
template <class T, class Variant>
auto& Expect(Variant& value, Json::Kind wanted) {
    if (auto* held = std::get_if<T>(&value)) return *held;
    // The cast holds only while Kind lists its values in the order of the variant's alternatives.
    throw Error(Format("JSON:WRONG_KIND:{0}, EXPECTED:{1}", static_cast<Json::Kind>(value.index()), wanted));
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
// Going through text gives the double nearest to the written digits: 0.1f becomes 0.1, where a
// plain cast would give 0.10000000149.
Json::Json(float value) : value_(ParseNumber<double>(NumberText(value))) {}
Json::Json(const char* text) : Json(text ? Json(std::string(text)) : Json()) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    return *this = Json(other);  // `other` may be a part of this value.
}

bool Json::AsBool() const {
    return IsInteger() ? AsInt64() != 0 : Expect<bool>(value_, Kind::Bool);
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw Error(Format("JSON:OUT_OF_RANGE:{0}", value));
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&value_);
    // 3.0 gives 3, while 3.5, NaN and the infinities fall through and throw. The size test comes
    // before the cast, which is undefined for a value that int64_t cannot hold.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<int64_t>(*real);
    return Expect<int64_t>(value_, Kind::Integer);
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(value_, Kind::Real);
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value_, Kind::String);
}

const Json::Array& Json::Items() const {
    return Expect<Array>(value_, Kind::Array);
}

const Json::Object& Json::Members() const {
    return Expect<Object>(value_, Kind::Object);
}

int Json::Count() const {
    return static_cast<int>(IsArray() ? Items().size() : IsObject() ? Members().size() : 0);
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;

    // An exact match wins even after a loose one; among loose ones the first wins. With the keys
    // "ID" and "id", "id" finds the second and "Id" the first.
    const Json* loose = nullptr;
    for (const auto& [name, value] : Members()) {
        if (name == key) return &value;
        if (!loose && Utf8::EqualsIgnoreCase(name, key)) loose = &value;
    }
    return loose;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null serves every miss, so lookups chain: value["a"]["b"] is null when "a" is
    // absent.
    static const Json missing;
    const Json* found = Find(key);
    return found ? *found : missing;
}

const Json& Json::At(int index) const {
    if (index < 0 || index >= std::ssize(Items())) throw RangeError(Format("JSON:NO_ITEM:{0}", index));
    return Items()[index];
}

Json& Json::Add(Json item) {
    if (IsNull()) value_ = Array();
    Expect<Array>(value_, Kind::Array).push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) value_ = Object();

    Object& members = Expect<Object>(value_, Kind::Object);
    // Keys match exactly here, unlike in Find: setting "Id" beside "id" appends a second member.
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

std::string Json::ToString() const {
    if (IsNull()) return {};
    return IsString() ? AsString() : Dump(JsonLayout::Indented);
}

// Compares kind and content in order: integer 1 differs from real 1.0, and objects with the same
// members in another order differ.
bool Json::operator==(const Json& other) const = default;

}  // namespace Engine
