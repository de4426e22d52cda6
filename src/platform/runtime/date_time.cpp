#include "platform/runtime/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/runtime/clock.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t UNIX_EPOCH_DAY = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_DAY;

chrono::year_month_day CalendarDay(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAY));
}

void RequireRange(std::string_view what, int64_t value, int64_t min, int64_t max) {
    if (value < min || value > max) throw RangeError(Format("DATE_TIME:OUT_OF_RANGE:{0}:{1}", what, value));
}

/// How far the local zone is ahead of UTC at an instant.
int64_t ZoneOffsetTicks(int64_t utcTicks) {
    const std::time_t instant = utcTicks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_DAY * 86'400;
    std::tm local{};
    return localtime_r(&instant, &local) ? local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND : 0;
}

DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS), kind);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    RequireRange("TICKS", ticks, 0, MAX_TICKS);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    RequireRange("DAY", day, 1, DaysInMonth(year, month));
    RequireRange("HOUR", hour, 0, 23);
    RequireRange("MINUTE", minute, 0, 59);
    RequireRange("SECOND", second, 0, 59);

    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    ticks_ = (UNIX_EPOCH_DAY + days) * TimeSpan::TICKS_PER_DAY + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    return UnixEpoch().AddTicks(Clock::UnixMicroseconds() * TimeSpan::TICKS_PER_MICROSECOND);
}

int DateTime::DaysInMonth(int year, int month) {
    RequireRange("YEAR", year, 1, 9999);
    RequireRange("MONTH", month, 1, 12);
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(ticks_).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(ticks_).day());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::GetDayOfWeek() const {
    return static_cast<DayOfWeek>(chrono::weekday(CalendarDay(ticks_)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind_) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    RequireRange("YEARS", years, -9999, 9999);
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    return kind_ == DateTimeKind::Local ? *this : Clamped(ticks_ + ZoneOffsetTicks(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;

    // The offset belongs to the instant that is sought; a first guess comes near enough to find it.
    const int64_t guess = ticks_ - ZoneOffsetTicks(ticks_);
    return Clamped(ticks_ - ZoneOffsetTicks(guess), DateTimeKind::Utc);
}

}  // namespace Engine
