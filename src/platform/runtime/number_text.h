#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {

std::string IntegerText(bool negative, uint64_t magnitude, int bytes, std::string_view style);
std::string RealText(float value, std::string_view style);
std::string RealText(double value, std::string_view style);

bool ReadNumber(std::string_view text, int64_t& value);
bool ReadNumber(std::string_view text, uint64_t& value);
bool ReadNumber(std::string_view text, float& value);
bool ReadNumber(std::string_view text, double& value);
[[noreturn]] void ThrowNotANumber(std::string_view text);

}  // namespace Detail

/// A number's text, the same in every locale. Halves round away from zero. `style` is one of:
/// - empty, `G` or `R`: the shortest text that reads back as the same value;
/// - `D`, `X`, `x` with a least number of digits (integers only); `F`, `N` (grouped), `P` (percent) with decimals;
/// - a picture of `0`, `#`, `.`, `,`, `%` and literal text, in up to three sections `positive;negative;zero`.
/// Throws on any other style.
template <class T>
    requires std::is_arithmetic_v<T>
std::string NumberText(T value, std::string_view style = {}) {
    if constexpr (std::floating_point<T>) {
        return Detail::RealText(value, style);
    } else {
        const bool negative = value < T{};
        const auto bits = static_cast<uint64_t>(value);
        return Detail::IntegerText(negative, negative ? 0 - bits : bits, sizeof(T), style);
    }
}

/// Reads a decimal number with an optional sign and white space around it; nothing when the text holds anything else
/// or the number does not fit.
template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> TryParseNumber(std::string_view text) {
    if constexpr (std::floating_point<T>) {
        T value{};
        return Detail::ReadNumber(text, value) ? std::optional(value) : std::nullopt;
    } else {
        std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t> wide{};
        if (!Detail::ReadNumber(text, wide) || !std::in_range<T>(wide)) return std::nullopt;
        return static_cast<T>(wide);
    }
}

/// As TryParseNumber, but throws.
template <class T>
T ParseNumber(std::string_view text) {
    if (std::optional<T> value = TryParseNumber<T>(text)) return *value;
    Detail::ThrowNotANumber(text);
}

/// Reads hexadecimal digits of either case, without a prefix.
std::optional<uint64_t> TryParseHex(std::string_view text);

/// Reads "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace Engine
