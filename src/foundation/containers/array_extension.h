#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/containers/optional_range.h"
#include "foundation/containers/slot_range.h"
#include "platform/runtime/class_name.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::Collection {

/// Searches, shuffles and index arrays over any contiguous array. An array that may be absent is passed by pointer.
/// Everything random draws from the shared generator of `SystemExtension`, and so belongs on the main thread.
class ArrayExtension {
public:
    template <typename Array>
    using Element = std::remove_cvref_t<decltype(*std::begin(*PresentRange(std::declval<const Array&>())))>;

    /// The first index in [`startIdx`, `endIdx`) that holds `value`, or -1. References match by identity.
    template <typename Array>
    static int IndexOf(const Array& array, int startIdx, int endIdx, const Element<Array>& value) {
        return SearchRange(array, startIdx, endIdx, value).IndexOf(value);
    }

    template <typename Array>
    static int LastIndexOf(const Array& array, int startIdx, int endIdx, const Element<Array>& value) {
        return SearchRange(array, startIdx, endIdx, value).LastIndexOf(value);
    }

    template <typename Array>
    static bool Contains(const Array& array, int startIdx, int endIdx, const Element<Array>& value) {
        return IndexOf(array, startIdx, endIdx, value) != -1;
    }

    /// Draws exactly once per element, the last included: later users of a seeded generator depend on it.
    template <typename Array>
    static void Shuffle(Array&& array) {
        const int length = GetLengthSafe(array);
        for (int i = 0; i < length; ++i) {
            const auto first = std::begin(*PresentRange(array));
            std::iter_swap(first + i, first + Draw(i, length));
        }
    }

    /// Reseeds the shared generator first, unless the array is absent.
    template <typename Array>
    static void ShuffleWithSeed(Array&& array, int seed) {
        if (!PresentRange(array)) return;

        Reseed(seed);
        Shuffle(array);
    }

    /// 0, 1, ..., `count` - 1.
    template <typename Number = int>
    static std::vector<Number> ToIndexArray(int count) {
        std::vector<Number> indices(std::max(0, count));
        for (int i = 0; i < count; ++i) indices[i] = static_cast<Number>(i);
        return indices;
    }

    template <typename Number = int>
    static std::vector<Number> ToIndexArrayWithRandom(int count) {
        std::vector<Number> indices = ToIndexArray<Number>(count);
        Shuffle(indices);
        return indices;
    }

    /// Between `countMin` and `countMax` distinct random indices from [`startIndex`, `endIndex`).
    static std::vector<int> ToIndexArrayAdvanced(int countMin, int countMax, int startIndex, int endIndex);

    /// Stable, in place, and through the list's indexer alone. `comparison(x, y)` is positive when x sorts after y.
    template <typename List, typename Comparison>
    static void InsertionSort(List&& list, const Comparison& comparison) {
        auto* items = PresentRange(list);
        if (!items) throw Engine::NullError("ARRAY_EXTENSION:LIST_IS_NULL");
        if (IsAbsent(comparison)) throw Engine::NullError("ARRAY_EXTENSION:COMPARISON_IS_NULL");

        for (int i = 1; i < GetLengthSafe(items); ++i) {
            for (int at = i; at > 0 && comparison((*items)[at - 1], (*items)[at]) > 0; --at) {
                std::swap((*items)[at - 1], (*items)[at]);
            }
        }
    }

    /// A copy of `count` elements from `start` on.
    template <typename Array>
    static std::vector<Element<Array>> Trim(const Array& array, int start, int count) {
        const SlotRange<const Element<Array>> range(array, start, count);
        return {range.begin(), range.end()};
    }

    template <typename Array>
    static std::optional<std::vector<Element<Array>>> Trim(Array* array, int start, int count) {
        if (!array) return std::nullopt;
        return Trim(*array, start, count);
    }

    /// An empty element outside the array.
    template <typename Array>
    static Element<Array> GetAtSafe(const Array& array, int index) {
        if (index < 0 || index >= GetLengthSafe(array)) return {};
        return (*PresentRange(array))[index];
    }

    template <typename Array>
    static int GetLengthSafe(const Array& array) {
        const auto* items = PresentRange(array);
        if constexpr (requires { items->Count(); }) {
            return items ? items->Count() : 0;
        } else {
            return items ? static_cast<int>(std::size(*items)) : 0;
        }
    }

private:
    /// What the error of a search says about it.
    struct Search {
        bool overNumbers;
        int startIdx;
        int endIdx;
        std::string value;
        std::string type;
    };

    template <typename Array, typename T>
    static SlotRange<const T> SearchRange(const Array& array, int startIdx, int endIdx, const T& value) {
        const auto* items = PresentRange(array);
        if (!items || startIdx < 0) {
            RefuseSearch(!items, {std::is_arithmetic_v<T>, startIdx, endIdx, Engine::ToText(value), TypeText<T>()});
        }

        if (endIdx <= startIdx) return {*items, 0, 0};
        return {*items, startIdx, endIdx - startIdx};
    }

    template <typename T>
    static std::string TypeText() {
        if constexpr (std::floating_point<T>) {
            return std::same_as<T, float> ? "Single" : "Double";
        } else if constexpr (std::integral<T>) {
            return IntegerTypeText(8 * sizeof(T), std::is_signed_v<T>);
        } else if constexpr (requires(T reference) { *reference; }) {
            return Engine::ClassName<decltype(*std::declval<T>())>();
        } else {
            return Engine::ClassName<T>();
        }
    }

    template <typename Function>
    static bool IsAbsent(const Function& function) {
        if constexpr (std::is_pointer_v<Function> || requires { function.operator bool(); }) {
            return !function;
        } else {
            return false;
        }
    }

    [[noreturn]] static void RefuseSearch(bool arrayIsNull, const Search& search);
    static std::string IntegerTypeText(int bits, bool isSigned);

    static int Draw(int min, int max);
    static void Reseed(int seed);
};

}  // namespace Ext::Collection
