/*
 * Integer arithmetic, float-to-int conversion, hashing and text for the two point types, which
 * share the helpers below.
 */
#include "foundation/containers/point.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "platform/runtime/format.h"

namespace Ext {
namespace {

// Doubled braces print as single ones around the numbered arguments.
constexpr const char* TEXT_FORM = "{{x:{0}, y:{1}}}";

// Callers add in 64 bits, where two ints cannot overflow; the cast then wraps, so 2147483647 + 1
// becomes -2147483648.
int Wrap(std::int64_t value) {
    return static_cast<int>(value);
}

int Truncate(float value) {
    using Limits = std::numeric_limits<int>;
    // NaN goes first because clamping would let it through. Clamping is in double, which holds
    // both int limits exactly; float would round the upper one out of range.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

template <typename T>
std::size_t HashOf(T x, T y) {
    // The factor makes the order of the coordinates count.
    return std::hash<T>{}(x) * 65599 + std::hash<T>{}(y);
}

}  // namespace

Point2 Point2::operator+(Point2 other) const {
    return {Wrap(std::int64_t{x} + other.x), Wrap(std::int64_t{y} + other.y)};
}

Point2 Point2::operator-(Point2 other) const {
    return {Wrap(std::int64_t{x} - other.x), Wrap(std::int64_t{y} - other.y)};
}

bool Point2::Equals(Point2f other) const {
    return *this == Point2f::ToPoint2(other);
}

std::size_t Point2::GetHashCode() const {
    return HashOf(x, y);
}

std::string Point2::ToString() const {
    return Engine::Format(TEXT_FORM, x, y);
}

Point2 Point2f::ToPoint2(Point2f ptf) {
    return {Truncate(ptf.x), Truncate(ptf.y)};
}

std::size_t Point2f::GetHashCode() const {
    return HashOf(x, y);
}

std::string Point2f::ToString() const {
    return Engine::Format(TEXT_FORM, x, y);
}

}  // namespace Ext
