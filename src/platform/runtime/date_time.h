#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/time_span.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar time of the years 1 to 9999, in ticks of 100 ns. Whatever would leave that range throws.
/// Comparisons and differences look at the ticks alone, never at the kind.
class DateTime {
public:
    static constexpr int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
    static constexpr int64_t UNIX_EPOCH_TICKS = 719'162 * TimeSpan::TICKS_PER_DAY;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static DateTime UnixEpoch() { return DateTime(UNIX_EPOCH_TICKS, DateTimeKind::Utc); }

    /// The wall clock of Engine::Clock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    static int DaysInMonth(int year, int month);

    /// Reads a text that follows `pattern` (see ToString) exactly, with numeric fields only.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    /// Reads "yyyy-MM-dd[(T| )HH:mm:ss[.fraction]][Z]"; the kind is Utc with the Z.
    static std::optional<DateTime> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    DayOfWeek GetDayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TICKS_PER_DAY); }

    DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }
    DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    /// A day that the resulting month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// The same ticks under another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
    /// An unspecified time is taken as the opposite kind. The result is clamped to the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// "MM/dd/yyyy HH:mm:ss"
    std::string ToString() const;
    /// `pattern` holds runs of y, M, d, H, h, m, s, f and t; text in single quotes and anything else is copied.
    std::string ToString(std::string_view pattern) const;
    /// "MM/dd/yyyy"
    std::string ToShortDateString() const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks_) + span).Ticks(), kind_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
