/*
 * Turns JSON text into Value trees and back. Parsing lets the library build its own tree, which is
 * then copied into Values by recursion; writing picks a Write overload by the kind held, and
 * containers call back into ToJson for their contents. The readers fall back to shared empty
 * objects when the kind does not match, so lookups can be chained without a check at each step.
 */
#include "server/protocol/value.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Server {
namespace {

using Json = nlohmann::json;

// The root has depth 0, so a value inside 16 containers is accepted and one inside 17 is not. The
// limit also bounds the recursion of ToJson on parsed values.
constexpr int MAX_DEPTH = 16;

// Unwinds the whole recursion at once; Parse catches it and returns nothing.
struct TooDeep {};

Value FromLibrary(const Json& json, int depth) {
    if (depth > MAX_DEPTH) throw TooDeep();

    if (json.is_array()) {
        Array elements;
        for (const Json& element : json) elements.push_back(FromLibrary(element, depth + 1));
        return elements;
    }
    if (json.is_object()) {
        Object members;
        for (auto member = json.begin(); member != json.end(); ++member)
            members.push_back({member.key(), FromLibrary(member.value(), depth + 1)});
        return members;
    }

    // The library holds non-negative integers as unsigned. One above 9223372036854775807 would
    // turn negative as int64_t, so it becomes a double and loses some precision instead.
    const bool tooLarge = json.is_number_unsigned() && json.get<uint64_t>() > std::numeric_limits<int64_t>::max();
    if (json.is_number_float() || tooLarge) return json.get<double>();
    if (json.is_number()) return json.get<int64_t>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    return {};
}

std::string Write(std::monostate) {
    return "null";
}

std::string Write(const auto& scalar) {
    // Invalid UTF-8 is written as the replacement character; by default the library would throw.
    // Member keys pass through here too, which quotes and escapes them.
    return Json(scalar).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Write(const Array& elements) {
    std::string text;
    // Empty text marks the first element, which works because no value is ever written as an empty
    // string.
    for (const Value& element : elements) text += (text.empty() ? "" : ",") + element.ToJson();
    return '[' + text + ']';
}

std::string Write(const Object& members) {
    std::string text;
    for (const Member& member : members)
        text += (text.empty() ? "" : ",") + Write(member.key) + ':' + member.value.ToJson();
    return '{' + text + '}';
}

template <class T>
const T& Empty() {
    // Static, so that the references handed out stay valid after the call.
    static const T empty{};
    return empty;
}

template <class T>
const T& GetOrEmpty(const auto& content) {
    const T* held = std::get_if<T>(&content);
    return held ? *held : Empty<T>();
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : content_(flag) {}
Value::Value(int64_t number) : content_(number) {}
// Without this overload an int would be ambiguous between bool, int64_t and double.
Value::Value(int number) : content_(int64_t{number}) {}
Value::Value(double number) : content_(number) {}
// Without this overload a string literal would become a bool, since a pointer converts to bool
// before std::string is considered.
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(Array elements) : content_(std::move(elements)) {}
Value::Value(Object members) : content_(std::move(members)) {}

// Defaulted here because Member, which Object holds, is still incomplete inside the class
// definition.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

std::optional<Value> Value::Parse(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;

    try {
        return FromLibrary(json, 0);
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string Value::ToJson() const {
    return std::visit([](const auto& held) { return Write(held); }, content_);
}

bool Value::IsNull() const {
    return std::holds_alternative<std::monostate>(content_);
}
bool Value::IsFlag() const {
    return std::holds_alternative<bool>(content_);
}
bool Value::IsInteger() const {
    return std::holds_alternative<int64_t>(content_);
}
bool Value::IsText() const {
    return std::holds_alternative<std::string>(content_);
}
bool Value::IsArray() const {
    return std::holds_alternative<Array>(content_);
}

bool Value::Flag() const {
    return GetOrEmpty<bool>(content_);
}
int64_t Value::Integer() const {
    return GetOrEmpty<int64_t>(content_);
}
double Value::Real() const {
    // JSON does not tell 5 from 5.0 by intent, so a whole number is accepted where a real one is
    // wanted. Integer does not convert the other way: it reads 5.0 as 0.
    return IsInteger() ? static_cast<double>(Integer()) : GetOrEmpty<double>(content_);
}
const std::string& Value::Text() const {
    return GetOrEmpty<std::string>(content_);
}
const Array& Value::Elements() const {
    return GetOrEmpty<Array>(content_);
}
const Object& Value::Members() const {
    return GetOrEmpty<Object>(content_);
}

const Value& Value::operator[](std::string_view key) const {
    for (const Member& member : Members())
        if (member.key == key) return member.value;
    return Empty<Value>();
}

const Value& Value::operator[](size_t index) const {
    return index < Elements().size() ? Elements()[index] : Empty<Value>();
}

Object operator+(Object members, const Object& more) {
    // Equal keys are not merged. Both are written out, and a lookup finds the one from `members`,
    // which comes first.
    members.insert(members.end(), more.begin(), more.end());
    return members;
}

}  // namespace Server
