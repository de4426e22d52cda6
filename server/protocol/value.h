#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Server {

class Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

/// A JSON value. It keeps the JSON library, which is slow to compile, in one source file.
class Value {
public:
    Value();
    Value(bool flag);
    Value(int64_t number);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Array elements);
    Value(Object members);

    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Nothing when `text` is not JSON, or is nested deeper than any message of the game.
    static std::optional<Value> Parse(std::string_view text);
    std::string ToJson() const;

    bool IsNull() const;
    bool IsFlag() const;
    bool IsInteger() const;
    bool IsText() const;
    bool IsArray() const;

    // A value of another kind reads as false, 0 or empty.
    bool Flag() const;
    int64_t Integer() const;
    double Real() const;
    const std::string& Text() const;
    const Array& Elements() const;
    const Object& Members() const;

    /// Null when there is no such member or element.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> content_;
};

struct Member {
    std::string key;
    Value value;
};

/// The members of both objects.
Object operator+(Object members, const Object& more);

}  // namespace Server
