#pragma once

#include <cstdint>

#include "native/brevant/constants.h"
#include "native/brevant/records.h"

// The chart library: it reads charts (docs/chart-format.md) into contexts and runs clocks over them. Any thread may
// call it. A negative int32 result is an error code, and a closed handle may be passed anywhere.

extern "C" {

// System

int32_t brevant_open();
/// Also closes whatever is still open.
void brevant_close();
/// The clock and the version can be asked for while the library is closed.
uint64_t brevant_query(uint32_t query);
/// Returns the last error code and forgets it.
int32_t brevant_error();
int32_t brevant_error_raise(uint32_t category, int32_t value);
/// One process-wide lock, re-entrant on one thread.
void brevant_lock();
void brevant_unlock();
void brevant_log(int32_t level, uint32_t target, const char* content);
int32_t brevant_log_set_file(const char* filename);
const char* brevant_log_get_file();
void* brevant_mem_alloc(uint64_t size);
void* brevant_mem_realloc(void* block, uint64_t size);
void brevant_mem_free(void* block);

// Streams

bool brevant_stream_has_type(uint32_t type);
/// The stream type of a URI, or TYPE_MAXNUM. The location that is handed out points into `uri`.
uint32_t brevant_stream_check_uri_type(const char* uri, uint64_t uriSize, const char** outLocation,
                                       uint64_t* outLocSize);
/// Opens the `size` bytes from `offset` of a file or block; size 0 takes all the rest. A file opened with `write` is
/// created empty and grows, a block keeps its size, and assets cannot be written.
Brevant::API::Result brevant_stream_open(uint32_t type, uint64_t offset, uint64_t size, const void* location,
                                         uint64_t locSize, bool locCopy, bool write);
Brevant::API::Result brevant_stream_open_from_uri(const char* uri, uint64_t uriSize);
void brevant_stream_close(const Brevant::API::Stream* stream);
void brevant_stream_close_all();
void brevant_stream_close_all_by_type(uint32_t type);
bool brevant_stream_verify(const Brevant::API::Stream* stream);
/// Reads and writes return the number of bytes moved, which is short at the end of the stream.
int32_t brevant_stream_read(const Brevant::API::Stream* stream, void* dest, uint64_t size);
int32_t brevant_stream_write(const Brevant::API::Stream* stream, const void* src, uint64_t size);
int32_t brevant_stream_seek(const Brevant::API::Stream* stream, int64_t offset, uint32_t origin);
int64_t brevant_stream_tell(const Brevant::API::Stream* stream);
/// On the desktop the asset manager is the path of the folder of built-in files, as a C string.
int32_t brevant_stream_aasset_manager_open_from_java(const void* amJava);
void brevant_stream_aasset_manager_close();

// Contexts

Brevant::API::Result brevant_context_open(const Brevant::API::Data* data);
/// Parses the rest of the stream, which is not needed afterwards.
Brevant::API::Result brevant_context_open_from_stream(const Brevant::API::Stream* stream);
/// Also closes the context's players.
void brevant_context_close(const Brevant::API::Context* context);
void brevant_context_close_all();
bool brevant_context_verify(const Brevant::API::Context* context);
const Brevant::API::Tempo* brevant_context_get_tempo(const Brevant::API::Context* context, int32_t tempoId);
const Brevant::API::Instrument* brevant_context_get_intrument(const Brevant::API::Context* context,
                                                              int32_t instrumentId);
const Brevant::API::Channel* brevant_context_get_channel(const Brevant::API::Context* context, int32_t channelId);
const Brevant::API::Event* brevant_context_get_event(const Brevant::API::Context* context, int32_t eventId);

// Players

Brevant::API::Result brevant_player_open(const Brevant::API::Context* context, double tickReal);
void brevant_player_close(const Brevant::API::Player* player);
void brevant_player_close_all();
void brevant_player_close_all_by_context(const Brevant::API::Context* context);
bool brevant_player_verify(const Brevant::API::Player* player);
int32_t brevant_player_seek(const Brevant::API::Player* player, double tickReal);
int32_t brevant_player_play(const Brevant::API::Player* player);
/// Stopping and pausing keep the position of the last update or seek.
int32_t brevant_player_stop(const Brevant::API::Player* player);
int32_t brevant_player_pause(const Brevant::API::Player* player);
/// Advances a playing player by the real time since its last update, seek or start.
int32_t brevant_player_update(const Brevant::API::Player* player);
/// Sets the chart seconds that pass in a real second, above 0.
int32_t brevant_player_set_speed(const Brevant::API::Player* player, double speed);
/// These change the speed so that a tempo of `baseBpm` runs `deltaBpm` faster or slower, and return the speed.
double brevant_player_increase_bpm(const Brevant::API::Player* player, double baseBpm, double deltaBpm);
double brevant_player_decrease_bpm(const Brevant::API::Player* player, double baseBpm, double deltaBpm);
/// The tempo in force times the speed.
double brevant_player_get_total_bpm(const Brevant::API::Player* player);

// Arithmetic. Conversions carry on before the chart's start and past its end; without a context or tempo they give 0.

double brevant_calc_round_nano_digits(double time);
bool brevant_calc_is_power_of_2_i8(int8_t value);
bool brevant_calc_is_power_of_2_u8(uint8_t value);
bool brevant_calc_is_power_of_2_i16(int16_t value);
bool brevant_calc_is_power_of_2_u16(uint16_t value);
bool brevant_calc_is_power_of_2_i32(int32_t value);
bool brevant_calc_is_power_of_2_u32(uint32_t value);
bool brevant_calc_is_power_of_2_i64(int64_t value);
bool brevant_calc_is_power_of_2_u64(uint64_t value);
/// The least power of two that is not below the value, or 0 when the type cannot hold it.
int8_t brevant_calc_next_power_of_2_i8(int8_t value);
uint8_t brevant_calc_next_power_of_2_u8(uint8_t value);
int16_t brevant_calc_next_power_of_2_i16(int16_t value);
uint16_t brevant_calc_next_power_of_2_u16(uint16_t value);
int32_t brevant_calc_next_power_of_2_i32(int32_t value);
uint32_t brevant_calc_next_power_of_2_u32(uint32_t value);
int64_t brevant_calc_next_power_of_2_i64(int64_t value);
uint64_t brevant_calc_next_power_of_2_u64(uint64_t value);
/// These two measure from the start of the tempo.
double brevant_calc_tick_in_tempo(const Brevant::API::Context* context, int32_t tempoId, double tickReal);
double brevant_calc_time_in_tempo(const Brevant::API::Context* context, int32_t tempoId, double time);
/// The id of the tempo in force, or -1 when the chart has none.
int32_t brevant_calc_search_tempo_by_tick(const Brevant::API::Context* context, double tickReal);
int32_t brevant_calc_search_tempo_by_time(const Brevant::API::Context* context, double time);
double brevant_calc_convert_tick_to_time(const Brevant::API::Context* context, double tickReal);
double brevant_calc_convert_time_to_tick(const Brevant::API::Context* context, double time);
double brevant_calc_convert_tick_to_time_by_tempo(const Brevant::API::Context* context, int32_t tempoId,
                                                  double tickReal);
double brevant_calc_convert_time_to_tick_by_tempo(const Brevant::API::Context* context, int32_t tempoId, double time);
double brevant_calc_time_to_tick_by_bpm(double time, int32_t ticksPerBeat, double beatsPerMinute);
double brevant_calc_tick_to_time_by_bpm(double tickReal, int32_t ticksPerBeat, double beatsPerMinute);
/// Progress is clamped to 0..1.
double brevant_calc_tick_to_progress(double tickReal, double tickStart, double tickDuration);
double brevant_calc_time_to_progress(double time, double timeStart, double timeDuration);
double brevant_calc_beat_count(double tickReal, int32_t ticksPerBeat);
/// A measure is four beats.
double brevant_calc_measure_count(double tickReal, int32_t ticksPerBeat);
double brevant_calc_measure_count_by_beat(double beatCount);

// The growable array of option entries of a chart description

int32_t brevant_option_reserve(Brevant::API::OptionData** options, uint32_t* capacity, uint32_t* count,
                               uint32_t requestCapacity);
/// Appends an entry with a copy of the list.
int32_t brevant_option_push(Brevant::API::OptionData** options, uint32_t* capacity, uint32_t* count,
                            const Brevant::API::Option* ctxOption, int32_t cat, int32_t id);
/// Drops the entries without values.
int32_t brevant_option_thinning(Brevant::API::OptionData** options, uint32_t* capacity, uint32_t* count);
void brevant_option_release(Brevant::API::OptionData** options, uint32_t* count);

// Option lists. A range is `count` values from `index`, cut to the list.

int32_t brevant_option_ctx_create(Brevant::API::Option* option);
/// Replaces the list by a copy of `src`, or with `memMove` by its very values, leaving `src` empty.
int32_t brevant_option_ctx_clone(Brevant::API::Option* option, Brevant::API::Option* src, bool memMove);
void brevant_option_ctx_delete(Brevant::API::Option* option);
int32_t brevant_option_ctx_reserve(Brevant::API::Option* option, uint32_t requestCapacity);
int32_t brevant_option_ctx_push_value(Brevant::API::Option* option, const Brevant::API::OptionData::Value* value);
int32_t brevant_option_ctx_insert_value(Brevant::API::Option* option, const Brevant::API::OptionData::Value* value,
                                        int32_t index);
void brevant_option_ctx_remove_values(Brevant::API::Option* option, int32_t index, uint32_t count);
void brevant_option_ctx_clear_values(Brevant::API::Option* option);
/// The index of the range's first match, or with `reverse` its last.
int32_t brevant_option_ctx_find_first(const Brevant::API::Option* option, const Brevant::API::OptionData::Value* value,
                                      int32_t index, uint32_t count, bool reverse, uint32_t matchOption);
/// Keeps the first of the values in the range that match each other, or with `reverse` the last.
void brevant_option_ctx_unique(Brevant::API::Option* option, int32_t index, uint32_t count, bool reverse,
                               uint32_t matchOption);
void brevant_option_ctx_sort(Brevant::API::Option* option, int32_t index, uint32_t count, bool greater,
                             uint32_t matchOption);

}  // extern "C"
