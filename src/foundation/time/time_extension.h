#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/date_time.h"

/// Conversions between the server's time numbers and calendar times. Divisions truncate toward zero, products wrap,
/// and a calendar time outside the years 1 to 9999 throws.
namespace Ext::TimeExtension {

/// 1970-01-01 09:00:00, held as UTC.
Engine::DateTime UnixBaseTime();

/// What every time number counts from; `UnixBaseTime` until it is set.
Engine::DateTime BaseTime();
void SetBaseTime(Engine::DateTime time);

/// The limits, as seen from `UnixBaseTime`; they do not follow `SetBaseTime`.
inline constexpr int64_t MinMs = 0;
inline constexpr int64_t MaxMs =
    (Engine::DateTime::MAX_TICKS - Engine::DateTime::UNIX_EPOCH_TICKS - 9 * Engine::TimeSpan::TICKS_PER_HOUR) /
    Engine::TimeSpan::TICKS_PER_MILLISECOND;
Engine::DateTime MinDate();
Engine::DateTime MaxDate();

int64_t DateTimeToUnixTimeSec(Engine::DateTime time);
int64_t DateTimeToUnixTimeMs(Engine::DateTime time);
int64_t DateTimeToUnixTimeUs(Engine::DateTime time);

Engine::DateTime SecToDateTime(int64_t sec);
Engine::DateTime MsToDateTime(int64_t ms);
/// Also logs its result.
Engine::DateTime UsToDateTime(int64_t us);

int64_t DateTimeTickToSec(int64_t tick);
int64_t DateTimeTickToMs(int64_t tick);
int64_t DateTimeTickToUs(int64_t tick);
int64_t SecToDateTimeTick(int64_t sec);
int64_t MsToDateTimeTick(int64_t ms);
int64_t UsToDateTimeTick(int64_t us);

int64_t UsToMs(int64_t us);
int64_t UsToSec(int64_t us);
int64_t MsToUs(int64_t ms);
int64_t MsToSec(int64_t ms);
int64_t SecToUs(int64_t sec);
int64_t SecToMs(int64_t sec);

/// 20240315 gives "24. 03. 15".
std::string ToDateString(int64_t dateNum);

/// The least calendar time for an empty text; throws when the text does not follow `format`.
Engine::DateTime ToDate(std::string_view text, std::string_view format);
/// Reads "2024-03-15 08:09:10".
Engine::DateTime ToDateFromDashStyle120(std::string_view text);

}  // namespace Ext::TimeExtension
