/*
 * Makes, combines and tests bit masks at compile time or run time. GetField is where an index is
 * checked, and SetField relies on it before it adds or removes the bit.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

/// Bit masks held in integers of any width. Each operation returns the new mask; a bad index throws.
namespace Ext::Algorithm::BitFlag {

[[noreturn]] void ThrowBadIndex(int bits, bool isSigned, int index);

template <std::integral T>
constexpr T GetField(int index) {
    constexpr int BITS = 8 * sizeof(T);
    if (index < 0 || index >= BITS) ThrowBadIndex(BITS, std::is_signed_v<T>, index);
    // Shifting in 64 bits keeps index 63 valid, where a plain int would overflow. In a signed type
    // the top bit is negative: GetField8(7) is -128.
    return static_cast<T>(uint64_t{1} << index);
}

inline constexpr auto& GetField8 = GetField<int8_t>;
inline constexpr auto& GetField8U = GetField<uint8_t>;
inline constexpr auto& GetField16 = GetField<int16_t>;
inline constexpr auto& GetField16U = GetField<uint16_t>;
inline constexpr auto& GetField32 = GetField<int32_t>;
inline constexpr auto& GetField32U = GetField<uint32_t>;
inline constexpr auto& GetField64 = GetField<int64_t>;
inline constexpr auto& GetField64U = GetField<uint64_t>;

// type_identity_t keeps `value` out of deduction, so T comes from `flags` alone and a plain
// literal fits any width.
template <std::integral T>
constexpr T Add(T flags, std::type_identity_t<T> value) {
    return static_cast<T>(flags | value);
}

template <std::integral T>
constexpr T Remove(T flags, std::type_identity_t<T> value) {
    return static_cast<T>(flags & ~value);
}

template <std::integral T>
constexpr T Toggle(T flags, std::type_identity_t<T> value) {
    return static_cast<T>(flags ^ value);
}

/// Whether every bit of `value` is set.
template <std::integral T>
constexpr bool Contains(T flags, std::type_identity_t<T> value) {
    // Removing `flags` from `value` leaves the missing bits, so a `value` of 0 is contained in any
    // mask.
    return Remove(value, flags) == 0;
}

template <std::integral T>
constexpr T SetField(T flags, int index, bool value) {
    return value ? Add(flags, GetField<T>(index)) : Remove(flags, GetField<T>(index));
}

}  // namespace Ext::Algorithm::BitFlag
