/*
 * Builds, adds and prints lengths of time held as 64-bit tick counts. Factories and binary
 * operators compute in 128 bits and pass the result through Checked, so a length that does not fit
 * throws instead of wrapping. The constructor from components adds up factory results, so each
 * partial sum must fit too.
 */
#include "platform/runtime/time_span.h"

#include <cmath>
#include <cstdlib>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowOverflow() {
    throw RangeError("TIME_SPAN:OVERFLOW");
}

TimeSpan Checked(__int128 ticks) {
    if (ticks < TimeSpan::MinValue().Ticks() || ticks > TimeSpan::MaxValue().Ticks()) ThrowOverflow();
    return TimeSpan(static_cast<int64_t>(ticks));
}

/// Scales the whole units as integers, since a double cannot hold the ticks of more than a few decades.
TimeSpan FromUnits(double value, int64_t unit) {
    // The negated comparison also catches NaN. The bound keeps the product below inside 128 bits:
    // 2^63 times a day's ticks, under 2^40, stays under 2^103.
    if (!(std::abs(value) < 0x1p63)) ThrowOverflow();

    const double whole = std::trunc(value);
    // For 1.5 seconds, the whole 1 gives 10,000,000 ticks and the remaining 0.5 rounds to
    // 5,000,000.
    return Checked(static_cast<__int128>(whole) * unit + std::llround((value - whole) * static_cast<double>(unit)));
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds) +
               FromMilliseconds(milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return Checked(static_cast<__int128>(ticks_) + other.ticks_);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return Checked(static_cast<__int128>(ticks_) - other.ticks_);
}

double TimeSpan::In(int64_t unit) const {
    return static_cast<double>(ticks_ / unit) + static_cast<double>(ticks_ % unit) / static_cast<double>(unit);
}

std::string TimeSpan::ToString() const {
    std::string text = ticks_ < 0 ? "-" : "";
    // The sign is written once, so each component is printed without its own: -15,000,000 ticks
    // give "-00:00:01.5000000".
    if (Days() != 0) text += Format("{0}.", std::abs(Days()));
    text += Format("{0:D2}:{1:D2}:{2:D2}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));

    // The remainder comes before the absolute value, since the smallest tick count has no positive
    // counterpart.
    const int64_t fraction = std::abs(ticks_ % TICKS_PER_SECOND);
    return fraction == 0 ? text : text + Format(".{0:D7}", fraction);
}

}  // namespace Engine
