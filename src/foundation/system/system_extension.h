#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/date_time.h"
#include "platform/runtime/format.h"

/// Shared random numbers, text filters, packed colours and sequences. `ToStream` is in foundation/io/memory_stream.h.
namespace Ext::SystemExtension {

inline constexpr Engine::DateTime DateNone = Engine::DateTime::MinValue();

// The main thread's generator. An integer lies in [min, max), a real in [0, 1).
void RandomSeed(int seed);
int RandomRange(int min, int max);
double RandomValue();

// A second generator, for any thread.
void RandomSeedSafe(int seed);
int RandomRangeSafe(int min, int max);
double RandomValueSafe();

/// The `Inv` filters look for the data in the keyword.
enum class Filter { Contains, NotContains, ContainsInv, NotContainsInv, Equals, NotEquals };

/// Each of these takes any value by its text, and a null one as the empty text.
std::string ToStringSafe(Engine::FormatArgument obj);
/// In UTF-16 units; -1 when absent.
int IndexOfSafe(Engine::FormatArgument data, Engine::FormatArgument keyword, bool inv = false);
bool ToFilter(Engine::FormatArgument data, Engine::FormatArgument keyword, Filter filter = Filter::Contains);

/// A byte as it is, or a real from 0 to 1 times 255, truncated. Only the low eight bits count.
class Channel {
public:
    Channel(std::integral auto value) : byte_(static_cast<uint8_t>(value)) {}
    Channel(float value);

    uint32_t Byte() const { return byte_; }

private:
    uint8_t byte_;
};

/// 0xRRGGBB
uint32_t ToHexRGB(Channel r, Channel g, Channel b);
/// 0xRRGGBBAA
uint32_t ToHexRGBA(Channel r, Channel g, Channel b, Channel a);

template <class Range, class Action>
void ForEachAction(Range&& ie, Action action) {
    for (auto&& element : ie) action(element);
}

/// Compares as far as the shorter sequence goes. A null sequence equals only another.
template <class Range>
bool SequenceObjectEqual(const Range* a, const Range* b) {
    if (!a || !b) return a == b;

    auto right = b->begin();
    for (auto left = a->begin(); left != a->end() && right != b->end(); ++left, ++right) {
        if (!(*left == *right)) return false;
    }
    return true;
}

}  // namespace Ext::SystemExtension
