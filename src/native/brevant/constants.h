/*
 * Defines the numbers that calls and records exchange, and packs pairs of them into one integer.
 * An error code joins a category and a negative value; a layout version joins a layout and a
 * version. Each packing has functions that take it apart again, all usable at compile time.
 */
#pragma once

#include <cstdint>
#include <limits>

/// The constants and the code arithmetic of the chart library.
namespace Brevant::API {

inline constexpr int32_t VERSION = 4, UPDATED_YEAR = 2019, UPDATED_MONTH = 12, UPDATED_DAY = 18;
inline constexpr int32_t OK = 0;

inline constexpr uint32_t QUERY_MICROSECONDS = 0, QUERY_OPENED = 1;
inline constexpr uint32_t QUERY_STREAM_COUNT = 11, QUERY_CONTEXT_COUNT = 12, QUERY_PLAYER_COUNT = 13;
inline constexpr uint32_t QUERY_VERSION = 31, QUERY_UPDATED_YEAR = 41, QUERY_UPDATED_MONTH = 42, QUERY_UPDATED_DAY = 43;

// Leaves four decimal digits for the value, so no error value may reach -10000.
inline constexpr uint32_t CATEGORY_BASE = 10000;
inline constexpr uint32_t CATEGORY_NONE = 0, CATEGORY_SYSTEM = 1, CATEGORY_STREAM = 2, CATEGORY_STREAM_BEND = 3;
inline constexpr uint32_t CATEGORY_DATA = 4, CATEGORY_CONTEXT = 5, CATEGORY_PLAYER = 6, CATEGORY_OPTION = 7;

// Error values are negative, so a call can return a size or OK in the same int32, and success and
// failed need only the sign.
inline constexpr int32_t ERROR_INVALID = -1, ERROR_UNAVAILABLE = -2, ERROR_ILLEGAL = -3, ERROR_DUPLICATED = -4;
inline constexpr int32_t ERROR_NOTFOUND = -5, ERROR_OVERFLOW = -6, ERROR_IO = -7, ERROR_ENCODING = -8;
inline constexpr int32_t ERROR_OUTOFMEMORY = -9, ERROR_UNKNOWN = -10;
inline constexpr int32_t ERROR_OPERATION_1 = -21, ERROR_OPERATION_2 = -22;
inline constexpr int32_t ERROR_OPERATION_3 = -23, ERROR_OPERATION_4 = -24;
inline constexpr int32_t ERROR_ARGUMENT_1 = -31, ERROR_ARGUMENT_2 = -32, ERROR_ARGUMENT_3 = -33, ERROR_ARGUMENT_4 = -34;

constexpr bool success(int32_t code) {
    return code >= 0;
}
constexpr bool failed(int32_t code) {
    return code < 0;
}

/// An error code is its value less 10000 times its category: -20005 is "stream: not found".
constexpr int32_t error_code(uint32_t category, int32_t value) {
    // The unsigned arithmetic wraps and the cast restores the sign: -3 in category 5 gives -50003.
    return static_cast<int32_t>(static_cast<uint32_t>(value) - category * CATEGORY_BASE);
}
constexpr uint32_t error_category(int32_t code) {
    // Widened first, since the smallest int32 has no positive counterpart. Meant for failures: a
    // positive code of 10000 or more does not give a category.
    return static_cast<uint32_t>(-int64_t{code} / CATEGORY_BASE);
}
constexpr int32_t error_value(int32_t code) {
    // The cast keeps the division signed, so the remainder of -20005 is -5; an unsigned base would
    // turn the code into a large positive number.
    return code % int32_t{CATEGORY_BASE};
}

namespace calc {
// Together they give 384 * 120 / 60 = 768 ticks per second.
inline constexpr int32_t DEFAULT_BEATS_PER_MINUTE = 120, DEFAULT_TICK_LENGTH = 384;
}

namespace data {
inline constexpr uint32_t LAYOUT_BASE = 100, LAYOUT_MUTABLE = 0, LAYOUT_SORTED = 1;
inline constexpr uint32_t VERSION_0 = 0, VERSION_1 = 1, VERSION_2 = 2, VERSION_3 = 3, VERSION_4 = 4, VERSION_LAST = 4;

constexpr uint32_t layout_version(uint32_t layout, uint32_t version) {
    // Sorted layout 1 with version 4 gives 104. The version must stay below 100, or it would spill
    // into the layout.
    return layout * LAYOUT_BASE + version;
}
constexpr uint32_t layout(uint32_t layoutVersion) {
    return layoutVersion / LAYOUT_BASE;
}
constexpr uint32_t version(uint32_t layoutVersion) {
    return layoutVersion % LAYOUT_BASE;
}
}  // namespace data

namespace log {
inline constexpr int32_t LEVEL_NONE = 0, LEVEL_WARNING = 1, LEVEL_DEBUG = 2, LEVEL_VERBOSE = 3, LEVEL_MAXNUM = 4;
// Console and file have a bit each, and the default 3 sets both.
inline constexpr uint32_t TARGET_NONE = 0, TARGET_CONSOLE = 1, TARGET_FILE = 2, TARGET_DEFAULT = 3, TARGET_ALERT = 4;
inline constexpr uint32_t TARGET_ALL = 0xFFFFFFFF;
}  // namespace log

namespace stream {
inline constexpr uint32_t TYPE_MEMORY = 0, TYPE_FILE = 1, TYPE_AASSET = 2, TYPE_MAXNUM = 3;
// ByteStream::Seek uses these as array indices and takes ORIGIN_END as the highest, so the values
// must stay 0, 1 and 2.
inline constexpr uint32_t ORIGIN_SET = 0, ORIGIN_CUR = 1, ORIGIN_END = 2;
inline constexpr uint64_t SIZE_LIMIT = std::numeric_limits<int64_t>::max();
}  // namespace stream

namespace player {
// A zeroed player record is stopped, and only STATE_PLAYING lets ChartClock advance.
inline constexpr uint32_t STATE_STOPPED = 0, STATE_PLAYING = 1, STATE_PAUSED = 2;
}

namespace option {
/// Which fields of two option values are compared.
inline constexpr uint32_t TARGET_ALL = 0, TARGET_TYPE = 1, TARGET_VALUE = 2;
}  // namespace option

}  // namespace Brevant::API
