/*
 * Converts between calendar times and counts of seconds, milliseconds or microseconds, with ticks
 * as the common unit. The counts are measured from one process-wide base, so replacing it changes
 * what later conversions mean, but not the times already made. Plain products may wrap, while
 * those in `AfterBase` are checked.
 */
#include "foundation/time/time_extension.h"

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Ext::TimeExtension {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

DateTime& Base() {
    // Built on first use, so it is ready even for static initializers in other files.
    static DateTime base = UnixBaseTime();
    return base;
}

int64_t WrappingProduct(int64_t value, int64_t factor) {
    // Signed overflow is undefined, so the multiplication is done unsigned. Negative values still
    // come out right: -2 times 1000 gives -2000.
    return static_cast<int64_t>(static_cast<uint64_t>(value) * static_cast<uint64_t>(factor));
}

/// A product that wrapped could land inside the calendar again, so this one is checked.
DateTime AfterBase(int64_t count, int64_t ticksPerUnit) {
    int64_t ticks = 0;
    // At 10,000,000 ticks to a second, 2^57 seconds would wrap to exactly 0 and pass for the base
    // time.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) {
        throw Engine::RangeError(Engine::Format("DATE_TIME:OUT_OF_RANGE:{0}", count));
    }
    return Base().AddTicks(ticks);
}

}  // namespace

DateTime UnixBaseTime() {
    // A count of 0 reads 09:00, so Unix counts come out as the wall clock of UTC+9, although the
    // kind says UTC.
    return DateTime(1970, 1, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
}

DateTime BaseTime() {
    return Base();
}

void SetBaseTime(DateTime time) {
    Base() = time;
}

DateTime MinDate() {
    return UnixBaseTime();
}

DateTime MaxDate() {
    return UnixBaseTime().AddTicks(MsToDateTimeTick(MaxMs));
}

int64_t DateTimeToUnixTimeSec(DateTime time) {
    // Truncation makes 1.5 seconds before the base -1, and anything less than a second away on
    // either side 0.
    return DateTimeTickToSec((time - Base()).Ticks());
}

int64_t DateTimeToUnixTimeMs(DateTime time) {
    return DateTimeTickToMs((time - Base()).Ticks());
}

int64_t DateTimeToUnixTimeUs(DateTime time) {
    return DateTimeTickToUs((time - Base()).Ticks());
}

DateTime SecToDateTime(int64_t sec) {
    return AfterBase(sec, TimeSpan::TICKS_PER_SECOND);
}

DateTime MsToDateTime(int64_t ms) {
    return AfterBase(ms, TimeSpan::TICKS_PER_MILLISECOND);
}

DateTime UsToDateTime(int64_t us) {
    const DateTime time = AfterBase(us, TimeSpan::TICKS_PER_MICROSECOND);
    Engine::Log::Info(time.ToString());
    return time;
}

int64_t DateTimeTickToSec(int64_t tick) {
    return tick / TimeSpan::TICKS_PER_SECOND;
}

int64_t DateTimeTickToMs(int64_t tick) {
    return tick / TimeSpan::TICKS_PER_MILLISECOND;
}

int64_t DateTimeTickToUs(int64_t tick) {
    return tick / TimeSpan::TICKS_PER_MICROSECOND;
}

int64_t SecToDateTimeTick(int64_t sec) {
    return WrappingProduct(sec, TimeSpan::TICKS_PER_SECOND);
}

int64_t MsToDateTimeTick(int64_t ms) {
    return WrappingProduct(ms, TimeSpan::TICKS_PER_MILLISECOND);
}

int64_t UsToDateTimeTick(int64_t us) {
    return WrappingProduct(us, TimeSpan::TICKS_PER_MICROSECOND);
}

int64_t UsToMs(int64_t us) {
    return us / 1000;
}

int64_t UsToSec(int64_t us) {
    return us / 1'000'000;
}

int64_t MsToUs(int64_t ms) {
    return WrappingProduct(ms, 1000);
}

int64_t MsToSec(int64_t ms) {
    return ms / 1000;
}

int64_t SecToUs(int64_t sec) {
    return WrappingProduct(sec, 1'000'000);
}

int64_t SecToMs(int64_t sec) {
    return WrappingProduct(sec, 1000);
}

std::string ToDateString(int64_t dateNum) {
    // For 20240315, 2024 % 100 gives 24, 202403 % 100 gives 3, padded to 03, and the last two
    // digits give 15.
    return Engine::Format("{0:D2}. {1:D2}. {2:D2}", dateNum / 10'000 % 100, dateNum / 100 % 100, dateNum % 100);
}

DateTime ToDate(std::string_view text, std::string_view format) {
    return text.empty() ? DateTime::MinValue() : DateTime::ParseExact(text, format);
}

DateTime ToDateFromDashStyle120(std::string_view text) {
    return ToDate(text, "yyyy-MM-dd HH':'mm':'ss");
}

}  // namespace Ext::TimeExtension
