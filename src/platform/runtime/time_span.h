/*
 * Keeps a length of time as one signed 64-bit tick count, from which the components and totals are
 * derived. Making a length from ticks, reading its components and comparing are constexpr and use
 * the count directly, while the factories from other units and the binary operators are defined
 * out of line and check the range. Negation and the compound assignments go through those
 * operators and so share their check.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace Engine {

/// A signed length of time in ticks of 100 ns. Arithmetic throws on overflow.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MICROSECOND = 10;
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    // 864,000,000,000 ticks, which needs more than 32 bits; the whole chain of constants is 64-bit
    // for that reason.
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer does not turn into a length; the number counts ticks.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Three arguments start with hours, four or five with days. Components may exceed their usual
    // range: 90 minutes become 1 hour and 30 minutes.
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return {}; }
    // Negating this value or taking its Duration throws, as the positive length is one tick above
    // MaxValue.
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<int64_t>::max()); }

    /// To the nearest tick. These throw on NaN and on a length that does not fit.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }

    /// The components, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks_ / TICKS_PER_DAY); }
    // Division truncates toward zero and the remainder keeps the sign: -90 minutes read as -1 hour
    // and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TICKS_PER_MILLISECOND % 1000); }

    // The totals give the whole length in one unit, fraction included: 90 minutes are 1.5 in
    // TotalHours but 1 in Hours.
    double TotalDays() const { return In(TICKS_PER_DAY); }
    double TotalHours() const { return In(TICKS_PER_HOUR); }
    double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }

    /// The length without its sign.
    TimeSpan Duration() const { return ticks_ < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    // The sum is checked before the assignment, so a throw leaves this length unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    double In(int64_t unit) const;

    int64_t ticks_ = 0;
};

}  // namespace Engine
