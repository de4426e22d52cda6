#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// Names of enumerators, as they are spelled in the source.
///
/// An `enum class` whose values lie in -32..127 needs nothing. Any other lists its members beside its definition
/// (as a `friend` when it is nested in a class):
///
///     constexpr auto EnumMembers(Code) { return std::array{Code::Ok, Code::TimedOut}; }
namespace Engine {

namespace Detail {

/// The named values of one enumeration, in ascending order or as listed.
class EnumTable {
public:
    /// `signature` is the compiler's spelling of `candidates` as template arguments.
    EnumTable(std::string_view signature, std::span<const int64_t> candidates);

    const std::vector<int64_t>& Values() const { return values_; }
    bool Contains(int64_t value) const;
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> Find(std::string_view text, bool ignoreCase) const;

private:
    std::vector<int64_t> values_;
    std::vector<std::string_view> names_;
};

template <auto... Members>
const EnumTable& EnumTableOfMembers() {
    static constexpr int64_t VALUES[] = {static_cast<int64_t>(Members)...};
    static const EnumTable table(__PRETTY_FUNCTION__, VALUES);
    return table;
}

template <class E, int... I>
const EnumTable& ListedEnumTable(std::integer_sequence<int, I...>) {
    constexpr auto members = EnumMembers(E{});
    return EnumTableOfMembers<members[I]...>();
}

template <class E, int... I>
const EnumTable& ProbedEnumTable(std::integer_sequence<int, I...>) {
    constexpr int first = std::is_signed_v<std::underlying_type_t<E>> ? -32 : 0;
    return EnumTableOfMembers<static_cast<E>(first + I)...>();
}

template <class E>
const EnumTable& EnumTableOf() {
    if constexpr (requires { EnumMembers(E{}); }) {
        return ListedEnumTable<E>(std::make_integer_sequence<int, EnumMembers(E{}).size()>());
    } else if constexpr (requires { E{0}; }) {
        return ProbedEnumTable<E>(std::make_integer_sequence<int, 160>());
    } else {
        // Without a fixed underlying type, values outside the enumeration cannot be formed, so none is probed.
        static const EnumTable unnamed({}, {});
        return unnamed;
    }
}

[[noreturn]] void ThrowUnknownEnumName(const std::type_info& type, std::string_view text);

}  // namespace Detail

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// The member's name, or the number of a value that has none.
template <Enumeration E>
std::string EnumName(E value) {
    return Detail::EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

template <Enumeration E>
bool IsEnumDefined(E value) {
    return Detail::EnumTableOf<E>().Contains(static_cast<int64_t>(value));
}

template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> members;
    for (int64_t value : Detail::EnumTableOf<E>().Values()) members.push_back(static_cast<E>(value));
    return members;
}

/// Reads a member's name or a member's number.
template <Enumeration E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    std::optional<int64_t> value = Detail::EnumTableOf<E>().Find(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// As TryParseEnum, but throws when the text names no member.
template <Enumeration E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    if (std::optional<E> value = TryParseEnum<E>(text, ignoreCase)) return *value;
    Detail::ThrowUnknownEnumName(typeid(E), text);
}

}  // namespace Engine
