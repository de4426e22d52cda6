/*
 * Binds the functions of brevant.h to constexpr references in nested namespaces, so a call through
 * one reaches the library with no wrapper code between. Each reference takes its type from the C
 * declaration, and a changed signature therefore shows up where callers use it. Handles, answers
 * and error codes pass through raw: checking that a handle is open, taking the lock and keeping an
 * object alive are left to HandleWrapper and Helper.
 */
#pragma once

#include <string_view>

#include "native/brevant/brevant.h"

namespace Brevant::Plugin {

/// The chart library is linked in, with the platform's C calling convention.
inline constexpr std::string_view Name = "Brevant", Call = "cdecl";

}  // namespace Brevant::Plugin

/// The chart library's functions by family: `API::player::seek` is `brevant_player_seek`.
namespace Brevant::API {

// Helper::Open returns this call's code unchanged. The name recurs in several families, so inside
// context, player or stream a plain open means that family's own function and hides this one.
inline constexpr auto& open = brevant_open;
inline constexpr auto& close = brevant_close;
inline constexpr auto& query = brevant_query;
inline constexpr auto& error = brevant_error;
inline constexpr auto& error_raise = brevant_error_raise;
inline constexpr auto& lock = brevant_lock;
inline constexpr auto& unlock = brevant_unlock;

namespace calc {
inline constexpr auto& round_nano_digits = brevant_calc_round_nano_digits;
// A reference binds exactly one function and cannot stand for an overload set, so each variant
// keeps its suffix and the caller chooses; the compiler does not pick by argument type.
inline constexpr auto& is_power_of_2_i8 = brevant_calc_is_power_of_2_i8;
inline constexpr auto& is_power_of_2_u8 = brevant_calc_is_power_of_2_u8;
inline constexpr auto& is_power_of_2_i16 = brevant_calc_is_power_of_2_i16;
inline constexpr auto& is_power_of_2_u16 = brevant_calc_is_power_of_2_u16;
inline constexpr auto& is_power_of_2_i32 = brevant_calc_is_power_of_2_i32;
inline constexpr auto& is_power_of_2_u32 = brevant_calc_is_power_of_2_u32;
inline constexpr auto& is_power_of_2_i64 = brevant_calc_is_power_of_2_i64;
inline constexpr auto& is_power_of_2_u64 = brevant_calc_is_power_of_2_u64;
inline constexpr auto& next_power_of_2_i8 = brevant_calc_next_power_of_2_i8;
inline constexpr auto& next_power_of_2_u8 = brevant_calc_next_power_of_2_u8;
inline constexpr auto& next_power_of_2_i16 = brevant_calc_next_power_of_2_i16;
inline constexpr auto& next_power_of_2_u16 = brevant_calc_next_power_of_2_u16;
inline constexpr auto& next_power_of_2_i32 = brevant_calc_next_power_of_2_i32;
inline constexpr auto& next_power_of_2_u32 = brevant_calc_next_power_of_2_u32;
inline constexpr auto& next_power_of_2_i64 = brevant_calc_next_power_of_2_i64;
inline constexpr auto& next_power_of_2_u64 = brevant_calc_next_power_of_2_u64;
inline constexpr auto& tick_in_tempo = brevant_calc_tick_in_tempo;
inline constexpr auto& time_in_tempo = brevant_calc_time_in_tempo;
inline constexpr auto& search_tempo_by_tick = brevant_calc_search_tempo_by_tick;
inline constexpr auto& search_tempo_by_time = brevant_calc_search_tempo_by_time;
inline constexpr auto& convert_tick_to_time = brevant_calc_convert_tick_to_time;
inline constexpr auto& convert_time_to_tick = brevant_calc_convert_time_to_tick;
inline constexpr auto& convert_tick_to_time_by_tempo = brevant_calc_convert_tick_to_time_by_tempo;
inline constexpr auto& convert_time_to_tick_by_tempo = brevant_calc_convert_time_to_tick_by_tempo;
inline constexpr auto& time_to_tick_by_bpm = brevant_calc_time_to_tick_by_bpm;
inline constexpr auto& tick_to_time_by_bpm = brevant_calc_tick_to_time_by_bpm;
inline constexpr auto& tick_to_progress = brevant_calc_tick_to_progress;
inline constexpr auto& time_to_progress = brevant_calc_time_to_progress;
inline constexpr auto& beat_count = brevant_calc_beat_count;
inline constexpr auto& measure_count = brevant_calc_measure_count;
// Works from a beat count instead of a chart handle; Context::MeasureCount gives it the end beat
// of the last tempo, or 0 without tempos.
inline constexpr auto& measure_count_by_beat = brevant_calc_measure_count_by_beat;
}  // namespace calc

namespace context {
// Like open_from_stream, this returns a code and an untyped data pointer. HandleWrapper::Adopt
// tests the code first and only then casts the pointer to the record type.
inline constexpr auto& open = brevant_context_open;
inline constexpr auto& open_from_stream = brevant_context_open_from_stream;
// Closing a wrapped handle here bypasses the table of wrappers; Context::Dispose closes the
// handle, empties the wrapper and drops its entry.
inline constexpr auto& close = brevant_context_close;
// HandleWrapper::ClearAllObjects empties the wrappers before it makes this call, so their
// destructors find a null handle and do not close it a second time.
inline constexpr auto& close_all = brevant_context_close_all;
inline constexpr auto& verify = brevant_context_verify;
inline constexpr auto& get_tempo = brevant_context_get_tempo;
// Spelled as in the library's symbol, which the right-hand side must match to compile.
inline constexpr auto& get_intrument = brevant_context_get_intrument;
inline constexpr auto& get_channel = brevant_context_get_channel;
inline constexpr auto& get_event = brevant_context_get_event;
}  // namespace context

namespace log {
// Bound to brevant_log itself, so this is the one name here that does not follow from its family's
// prefix.
inline constexpr auto& print = brevant_log;
inline constexpr auto& set_file = brevant_log_set_file;
inline constexpr auto& get_file = brevant_log_get_file;
}  // namespace log

namespace mem {
// The names realloc and free also exist in the C library. Keep calls qualified, as in mem::free,
// since an unqualified free outside this namespace means the C function.
inline constexpr auto& alloc = brevant_mem_alloc;
inline constexpr auto& realloc = brevant_mem_realloc;
inline constexpr auto& free = brevant_mem_free;
}  // namespace mem

namespace option {
// Context's option look-ups do not go through this family; they read the count and values of a
// list directly.
inline constexpr auto& reserve = brevant_option_reserve;
inline constexpr auto& push = brevant_option_push;
inline constexpr auto& thinning = brevant_option_thinning;
inline constexpr auto& release = brevant_option_release;
inline constexpr auto& ctx_create = brevant_option_ctx_create;
inline constexpr auto& ctx_clone = brevant_option_ctx_clone;
inline constexpr auto& ctx_delete = brevant_option_ctx_delete;
inline constexpr auto& ctx_reserve = brevant_option_ctx_reserve;
inline constexpr auto& ctx_push_value = brevant_option_ctx_push_value;
inline constexpr auto& ctx_insert_value = brevant_option_ctx_insert_value;
inline constexpr auto& ctx_remove_values = brevant_option_ctx_remove_values;
inline constexpr auto& ctx_clear_values = brevant_option_ctx_clear_values;
inline constexpr auto& ctx_find_first = brevant_option_ctx_find_first;
inline constexpr auto& ctx_unique = brevant_option_ctx_unique;
inline constexpr auto& ctx_sort = brevant_option_ctx_sort;
}  // namespace option

namespace player {
inline constexpr auto& open = brevant_player_open;
inline constexpr auto& close = brevant_player_close;
inline constexpr auto& close_all = brevant_player_close_all;
inline constexpr auto& close_all_by_context = brevant_player_close_all_by_context;
inline constexpr auto& verify = brevant_player_verify;
inline constexpr auto& seek = brevant_player_seek;
inline constexpr auto& play = brevant_player_play;
inline constexpr auto& stop = brevant_player_stop;
inline constexpr auto& pause = brevant_player_pause;
inline constexpr auto& update = brevant_player_update;
inline constexpr auto& set_speed = brevant_player_set_speed;
inline constexpr auto& increase_bpm = brevant_player_increase_bpm;
inline constexpr auto& decrease_bpm = brevant_player_decrease_bpm;
inline constexpr auto& get_total_bpm = brevant_player_get_total_bpm;
}  // namespace player

namespace stream {
inline constexpr auto& has_type = brevant_stream_has_type;
inline constexpr auto& check_uri_type = brevant_stream_check_uri_type;
inline constexpr auto& open = brevant_stream_open;
inline constexpr auto& open_from_uri = brevant_stream_open_from_uri;
inline constexpr auto& close = brevant_stream_close;
// Helper::Close clears the contexts before the streams, so a chart opened from a stream is closed
// ahead of it.
inline constexpr auto& close_all = brevant_stream_close_all;
inline constexpr auto& close_all_by_type = brevant_stream_close_all_by_type;
inline constexpr auto& verify = brevant_stream_verify;
inline constexpr auto& read = brevant_stream_read;
inline constexpr auto& write = brevant_stream_write;
inline constexpr auto& seek = brevant_stream_seek;
inline constexpr auto& tell = brevant_stream_tell;
}  // namespace stream

}  // namespace Brevant::API
