#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/runtime/format.h"

namespace Engine {

/// A boxed argument of an event or a notification: nothing, or a copy of any value. Scalars do not allocate.
///
/// A value is read back as the type that it was boxed with, with three allowances: every kind of text is boxed as
/// `std::string`; integers and enumerators read as any integer or enumeration that can hold them; and a shared pointer
/// reads as a shared pointer to a base class (as does nothing, giving null).
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
    Value(std::string_view text) : Value(std::string(text)) {}

    template <class T>
        requires(!std::same_as<T, Value>)
    Value(T value) : held_(std::in_place_type<T>, std::move(value)), operations_(&OPERATIONS<T>) {}

    bool HasValue() const { return held_.has_value(); }
    bool IsNull() const { return !HasValue(); }
    const std::type_info& Type() const { return held_.type(); }

    /// Whether the value was boxed as exactly a T.
    template <class T>
    bool Is() const {
        return Type() == typeid(T);
    }

    template <class T>
    std::optional<T> TryAs() const;

    /// Throws when the value cannot be read as a T.
    template <class T>
    T As() const {
        if (std::optional<T> value = TryAs<T>()) return *std::move(value);
        ThrowBadCast(typeid(T));
    }

    /// The value as Format writes it; empty for nothing.
    std::string ToString(std::string_view style = {}) const;

    /// Equal when both hold nothing, or equal scalars, texts or pointers of one type. Other values are never equal.
    bool Equals(const Value& other) const;

private:
    template <class T>
    static constexpr bool IS_INTEGER = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

    template <class T>
    static constexpr bool IS_SHARED = requires { typename T::weak_type; };

    /// A held shared pointer with its type erased. Only a handler can find a base of an erased type: hence `raise`.
    struct Pointer {
        std::shared_ptr<const void> owner;
        void (*raise)(const void*);
    };

    struct Operations {
        std::string (*text)(const std::any&, std::string_view);
        bool (*equals)(const std::any&, const std::any&);
        std::optional<int64_t> (*integer)(const std::any&);
        Pointer (*pointer)(const std::any&);
    };

    template <class T>
    static const T& Held(const std::any& held) {
        return *std::any_cast<T>(&held);
    }

    template <class T>
    static constexpr Operations OPERATIONS{
        .text = [](const std::any& held, std::string_view style) { return ToText(Held<T>(held), style); },
        .equals =
            [](const std::any& left, const std::any& right) {
                if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string> || IS_SHARED<T>) {
                    return Held<T>(left) == Held<T>(right);
                }
                return false;
            },
        .integer = [](const std::any& held) -> std::optional<int64_t> {
            if constexpr (IS_INTEGER<T>) return static_cast<int64_t>(Held<T>(held));
            return std::nullopt;
        },
        .pointer = [](const std::any& held) -> Pointer {
            if constexpr (IS_SHARED<T> && requires { sizeof(typename T::element_type); }) {
                using Element = typename T::element_type;
                return {Held<T>(held),
                        [](const void* object) { throw static_cast<Element*>(const_cast<void*>(object)); }};
            }
            return {};
        },
    };

    template <class T>
    std::optional<T> TryAsInteger() const;
    template <class T>
    std::optional<T> TryAsBasePointer() const;
    [[noreturn]] void ThrowBadCast(const std::type_info& wanted) const;

    std::any held_;
    const Operations* operations_ = nullptr;
};

template <class T>
std::optional<T> Value::TryAs() const {
    if constexpr (std::same_as<T, Value>) {
        return *this;
    } else {
        if (const T* exact = std::any_cast<T>(&held_)) return *exact;
        if constexpr (IS_INTEGER<T>) return TryAsInteger<T>();
        if constexpr (IS_SHARED<T>) return TryAsBasePointer<T>();
        return std::nullopt;
    }
}

template <class T>
std::optional<T> Value::TryAsInteger() const {
    const std::optional<int64_t> number = HasValue() ? operations_->integer(held_) : std::nullopt;
    if (!number || (std::is_unsigned_v<T> && *number < 0)) return std::nullopt;

    const T narrowed = static_cast<T>(*number);
    return static_cast<int64_t>(narrowed) == *number ? std::optional(narrowed) : std::nullopt;
}

template <class T>
std::optional<T> Value::TryAsBasePointer() const {
    using Element = typename T::element_type;
    if (IsNull()) return T();

    if constexpr (requires { sizeof(Element); }) {
        const Pointer pointer = operations_->pointer(held_);
        try {
            if (pointer.raise) pointer.raise(pointer.owner.get());
        } catch (Element* base) {
            return T(std::shared_ptr<Element>(pointer.owner, base));
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace Engine
