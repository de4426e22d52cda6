#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

/// A pseudo-random generator (SplitMix64) that gives the same numbers for a seed on every machine. Not for secrets.
class Random {
public:
    /// Seeded from the system's entropy.
    Random();
    explicit Random(int64_t seed) : state_(static_cast<uint64_t>(seed)) {}

    uint64_t NextBits();

    /// In [0, INT32_MAX).
    int Next();
    /// In [0, max); 0 when `max` is 0.
    int Next(int max) { return Next(0, max); }
    /// In [min, max); `min` when both are equal. Throws when `min` is the greater.
    int Next(int min, int max);

    /// In [0, 1).
    double NextDouble();
    float NextFloat();
    /// Between `from` and `to`.
    float NextFloat(float from, float to) { return from + (to - from) * NextFloat(); }

    template <class Range>
    void Shuffle(Range&& values) {
        const int count = static_cast<int>(std::size(values));
        for (int i = 0; i < count; ++i) std::swap(values[i], values[Next(i, count)]);
    }

private:
    uint64_t state_;
};

}  // namespace Engine
