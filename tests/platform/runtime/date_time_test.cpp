/*
 * Checks dates and time spans, both counted in ticks of 100 nanoseconds: their limits, texts,
 * zones and exact arithmetic. Results outside the range throw instead of wrapping round.
 */
#include "platform/runtime/date_time.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace Engine {
namespace {

TEST(DateTime, KeepsTheCalendarAndItsRange) {
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    // February has no 31st, so the day is cut to the last of the month, the 29th in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31, 13).AddMonths(1).ToString("ddd d MMMM yy, h tt"), "Thu 29 February 24, 1 PM");

    EXPECT_THROW(DateTime(2023, 2, 29), Error);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Error);
    EXPECT_THROW(DateTime().AddSeconds(-1), Error);
    EXPECT_THROW(DateTime().AddDays(NAN), Error);
}

TEST(DateTime, ParsesExactly) {
    constexpr std::string_view PATTERN = "yyyy-MM-dd HH':'mm':'ss";
    EXPECT_EQ(DateTime::ParseExact("2024-03-15 08:09:10", PATTERN), DateTime(2024, 3, 15, 8, 9, 10));
    // In turn: nothing at all, a month of one digit, a day that doesn't exist, a trailing space,
    // and a missing time.
    for (const char* text : {"", "2024-3-15 08:09:10", "2024-02-30 08:09:10", "2024-03-15 08:09:10 ", "2024-03-15"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, PATTERN)) << text;
    }
    EXPECT_EQ(DateTime::TryParse("2024-03-15T08:09:10.25Z")->Millisecond(), 250);
}

TEST(DateTime, ConvertsBetweenZones) {
    // POSIX counts offsets westwards, so CET-1 is an hour ahead of UTC and summer time two: 12
    // becomes 14. The zone belongs to the whole process, so it is unset again below.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const DateTime summer(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 14);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    unsetenv("TZ");
    tzset();
}

TEST(TimeSpan, StaysExactAndChecksOverflow) {
    // The product is beyond 2^53, where a double can't hold each integer, so the ticks have to be
    // multiplied as integers.
    EXPECT_EQ(TimeSpan::FromMilliseconds(253402268399999.0).Ticks(), 2534022683999990000);
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4, 500)).ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), Error);
}

}  // namespace
}  // namespace Engine
