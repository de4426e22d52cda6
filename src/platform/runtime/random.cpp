/*
 * Draws integers and fractions from one 64-bit state, which NextBits advances on each call, so the
 * order of calls decides which numbers a seed gives.
 */
#include "platform/runtime/random.h"

#include <limits>
#include <random>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Engine {

Random::Random() {
    std::random_device entropy;
    state_ = uint64_t{entropy()} << 32;
    state_ |= entropy();
}

uint64_t Random::NextBits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Next() {
    return Next(0, std::numeric_limits<int>::max());
}

int Random::Next(int min, int max) {
    if (min > max) throw RangeError(Format("RANDOM:BAD_RANGE:MIN:{0}, MAX:{1}", min, max));
    // Equal bounds return before the remainder by zero below, and leave the state as it was.
    if (min == max) return min;

    // A range has at most 32 bits, so the remainder's bias is below 2^-32.
    const auto range = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % range));
}

double Random::NextDouble() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and rounding never
    // gives 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::NextFloat() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

}  // namespace Engine
