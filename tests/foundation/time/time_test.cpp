/*
 * Checks date conversion, periods, timers, a periodic counter and staged progress. The timers read
 * the time through a function, so a test moves a local variable instead of waiting. The base time
 * of the conversions is process-wide; the test that changes it puts it back because later ones
 * count from it.
 */
#include <gtest/gtest.h>

#include "foundation/time/count_timing.h"
#include "foundation/time/dynamic_timer.h"
#include "foundation/time/sub_progress.h"
#include "foundation/time/term.h"
#include "foundation/time/time_extension.h"
#include "platform/runtime/error.h"

namespace Ext {
namespace {

using Engine::DateTime;
using namespace TimeExtension;

TEST(TimeExtension, CountsFromTheBaseTimeAndTruncatesTowardZero) {
    // The base is 09:00 on the first day, not midnight.
    EXPECT_EQ(MsToDateTime(0), DateTime(1970, 1, 1, 9));
    // Minus half a second is cut toward zero and gives 0, where rounding down would give -1.
    EXPECT_EQ(DateTimeToUnixTimeSec(MsToDateTime(-500)), 0);
    EXPECT_EQ(DateTimeToUnixTimeSec(DateTime(1970, 1, 1, 8, 59, 59)), -1);
    EXPECT_EQ(DateTimeToUnixTimeMs(DateTime::MaxValue()), MaxMs);

    SetBaseTime(DateTime(2000, 1, 1));
    EXPECT_EQ(SecToDateTime(60), DateTime(2000, 1, 1, 0, 1));
    SetBaseTime(UnixBaseTime());
}

TEST(TimeExtension, RefusesTimesOutsideTheCalendar) {
    EXPECT_EQ(MsToDateTime(MaxMs), MaxDate());
    EXPECT_THROW(MsToDateTime(MaxMs + 1), Engine::RangeError);
    // A tick is 100 nanoseconds, so milliseconds are multiplied by 10,000, which is 16 × 625. The
    // range must be checked before that product, since a wrapped 0 would look valid.
    EXPECT_THROW(MsToDateTime(int64_t{1} << 60), Engine::RangeError);  // Its ticks wrap to exactly 0.
}

TEST(TimeExtension, WritesAndReadsDates) {
    // The digits are read as year, month and day, and the year is cut to its last two.
    EXPECT_EQ(ToDateString(20240105), "24. 01. 05");
    EXPECT_EQ(ToDateFromDashStyle120("2024-03-15 08:09:10"), DateTime(2024, 3, 15, 8, 9, 10));
    EXPECT_EQ(ToDateFromDashStyle120(""), DateTime::MinValue());
    EXPECT_THROW(ToDateFromDashStyle120("2024/03/15"), Engine::Error);
}

TEST(Term, IncludesBothEndsAndMovesOnlyThoseThatAreSet) {
    // The ends are milliseconds and the offsets seconds: 1000 + 1000 = 2000 and 5000 - 1000 =
    // 4000, both inclusive.
    const Term term(1000, 5000, 1, -1);
    EXPECT_TRUE(term.IsFuture(MsToDateTime(1999)));
    EXPECT_TRUE(term.Contains(MsToDateTime(2000)));
    EXPECT_TRUE(term.Contains(MsToDateTime(4000)));
    EXPECT_TRUE(term.IsOld(MsToDateTime(4001)));

    // Offsets must not create an end that is absent. Such a term contains all times yet does not
    // count as valid.
    const Term open(std::nullopt, std::nullopt, -5, 5);
    EXPECT_FALSE(open.IsValid());
    EXPECT_TRUE(open.Contains(DateTime::MaxValue()));
    // Zero is a real end at the base time, unlike an absent one.
    EXPECT_EQ(Term(0, 0).EndAt(), BaseTime());
}

TEST(Timer, ClampsToItsDuration) {
    int64_t now = 1700;
    // At 1700 the elapsed time is 1700 - 200 = 1500. It is shown uncut, while progress stops at 1
    // and the remainder at 0.
    Timer timer([&] { return now; }, 200, 1000);
    timer.Update();
    EXPECT_EQ(
        timer.ToString(),
        "{'offsetMs': 200, 'durationMs': 1000, 'timeMs': 1500, 'progress': 1, 'remainMs': 0, 'timeMsFunc': True}");

    now = 0;
    timer.Update();
    // The elapsed time is now -200, but the remainder may not exceed the duration.
    EXPECT_EQ(timer.GetRemainMs(), 1000);
    // A negative duration switches the clamping off, so the raw -200 comes through and progress
    // counts as complete.
    timer.SetDurationMs(-1);
    EXPECT_EQ(timer.GetClampedDeltaMs(), -200);
    EXPECT_EQ(timer.GetProgress(), 1);
}

TEST(DynamicTimer, LeavesOutTheSpanOfOverlappingPauses) {
    int64_t now = 100;
    DynamicTimer timer([&] { return now; }, 0, 1000);
    timer.Play();

    now = 300;
    // Playing a running timer does not restart it; the start stays at 100.
    timer.Play();
    // Slots 3 and 5 pause independently, and the timer runs again only when both are released.
    // Their union from 300 to 900 is left out once: 900 - 100 - 600 = 200.
    timer.SetPause(true, 3);
    now = 400;
    timer.SetPause(true, 5);
    timer.SetPause(false, 3);
    timer.SetPause(true, 64);
    EXPECT_TRUE(timer.Paused());

    now = 900;
    timer.SetPause(false, 5);
    timer.Update();
    EXPECT_EQ(timer.GetDeltaMs(), 200);

    // The clock stays at 900, so the setters must shift the timer itself: 1000 - 500 = 500, then
    // 0.75 × 1000 = 750.
    timer.SetRemainMs(500);
    EXPECT_EQ(timer.GetDeltaMs(), 500);
    timer.SetProgress(0.75);
    EXPECT_EQ(timer.GetDeltaMs(), 750);
    timer.Stop();
    EXPECT_EQ(timer.GetProgress(), 0);
}

TEST(CountTiming, SignalsAtEachMultiple) {
    // The counter is taken by value, so each call advances its own copy.
    const auto signals = [](CountTiming counter) {
        std::string marks;
        for (int i = 0; i < 6; ++i) marks += counter.UpdateTiming() ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(signals(CountTiming(3)), "..x..x");
    // The count starts at -2 and reaches 0 on the second call. With an interval of 0 no later
    // count signals.
    EXPECT_EQ(signals(CountTiming(0, -2)), ".x....");
}

TEST(SubProgress, NeverFallsAndIsHeldBackByItsTimer) {
    struct Limit : SubProgress::ILimitTimer {
        float now = 10;
        float CurrentTime() const override { return now; }
        float ManualTime() const override { return 2; }
    };
    const auto limit = std::make_shared<Limit>();
    SubProgress progress(limit);

    // The second destination starts a range from 0.5 to 1. The final -1 must not lower the
    // progress already made.
    progress.SetDestination(0.5f).SetDestination(1).SetSubProgress(0.5f).SetSubProgress(-1);
    EXPECT_EQ(progress.GetSubProgress(), 0.5f);

    limit->now = 11;
    // One of the timer's two seconds has passed, so the total is held at 0.5 however much is
    // requested.
    EXPECT_EQ(progress.SetSubProgress(1.5f).Progress(), 0.5f);
    EXPECT_FALSE(progress.IsDoneSubProgress());
    limit->now = 12;
    EXPECT_TRUE(progress.IsDoneSubProgress());
}

TEST(SubProgress, ReachesTheEndOfEveryRangeExactly) {
    // Interpolating between two floats can round to just short of the end, so all pairs of
    // hundredths are tried, including empty ranges.
    for (int begin = 0; begin < 100; ++begin) {
        for (int end = begin; end <= 100; ++end) {
            SubProgress progress;
            progress.SetDestination(begin / 100.0f).SetDestination(end / 100.0f).SetSubProgress(1);
            ASSERT_TRUE(progress.IsDoneSubProgress()) << progress.ToString();
        }
    }
}

}  // namespace
}  // namespace Ext
