#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/runtime/class_name.h"
#include "platform/runtime/enum_names.h"
#include "platform/runtime/number_text.h"

namespace Engine {

/// One argument of Format. It only refers to its value, so it must not outlive the call.
///
/// Numbers take the styles of number_text.h; booleans are "True" and "False"; enumerators are their names; an
/// exception is its message; an object is its `ToString(style)` or `ToString()`, else its class name. Optionals and
/// pointers of any kind stand for what they hold, and for the empty text when they hold nothing.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
        : value_(&value), write_([](const void* erased, std::string_view style) {
              return Write(*static_cast<const T*>(erased), style);
          }) {}

    std::string Text(std::string_view style = {}) const { return write_(value_, style); }

private:
    template <class T>
    static std::string Write(const T& value, std::string_view style);

    const void* value_;
    std::string (*write_)(const void*, std::string_view);
};

/// Format with a number of arguments that is known only at run time.
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments);

/// Fills the places `{index[,width][:style]}` of `text`; `{{` and `}}` are braces, and a negative width aligns left.
/// Arguments may be unused or used twice. Throws on a malformed text or a missing argument.
template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
    return FormatList(text, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

/// What `Format("{0:style}", value)` gives.
template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
    return FormatArgument(value).Text(style);
}

/// The texts of a range's elements with `separator` between them.
template <class Range>
std::string Join(std::string_view separator, const Range& values) {
    std::string text;
    std::string_view before;
    for (const auto& value : values) {
        text.append(before).append(ToText(value));
        before = separator;
    }
    return text;
}

template <class T>
std::string FormatArgument::Write(const T& value, std::string_view style) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return NumberText(value, style);
    } else if constexpr (std::is_enum_v<T>) {
        return style.empty() ? EnumName(value) : NumberText(static_cast<std::underlying_type_t<T>>(value), style);
    } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
        return value ? value : "";
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(style), value.ToString(); }) {
        return style.empty() ? value.ToString() : value.ToString(style);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (requires { value.what(); }) {
        return value.what();
    } else if constexpr (requires { value.native(); }) {
        return value.native();
    } else if constexpr (requires { static_cast<bool>(value), sizeof(*value); }) {
        return value ? Write(*value, style) : std::string();
    } else if constexpr (std::is_pointer_v<T>) {
        return NumberText(reinterpret_cast<uintptr_t>(value), style);
    } else {
        return FullClassName(typeid(value));
    }
}

}  // namespace Engine
