#pragma once

#include <cstdint>

#include "native/vrinaudio/codes.h"
#include "native/vrinaudio/records.h"

// The audio engine: it decodes Ogg Vorbis, whole into buffers or bit by bit as streams, and mixes a fixed number of
// plays onto one output device. A negative result, integer or float, is a Vrin::Code. Truth values are 32-bit.
//
// Ids are slots and are used again; a unique key never is. The id of a play that has ended answers
// ERR_PLAY_NOT_PLAYING until its slot is taken again.

extern "C" {

// The engine

/// Starts on the default device, or silently when the machine has none.
int32_t vrin_init(int32_t bufferMax, int32_t playMax, float defaultFramerate);
int32_t vrin_init_advanced(int32_t deviceIdx, int32_t bufferMax, int32_t playMax, float defaultFramerate);
void vrin_terminate();
/// Ends every play and stream. Buffers stay loaded.
int32_t vrin_reset();
/// Opens the output again; plays carry on where they were.
int32_t vrin_restore();
int32_t vrin_is_activated();
/// Feeds the streams and frees the slots of finished plays.
int32_t vrin_update(float deltaTime);
/// Starts a thread that updates the engine every `asyncFramerate` seconds.
int32_t vrin_async_start(float asyncFramerate);
void vrin_async_stop();
int32_t vrin_is_async();
void vrin_set_def_framerate(float framerate);
float vrin_get_def_framerate();
void vrin_set_async_framerate(float framerate);
float vrin_get_async_framerate();
uint64_t vrin_time_ms();
void vrin_sleep(uint32_t milliseconds);

/// The last failure of any call, of a decoder or a file, and of the output device.
int32_t vrin_error();
int32_t vrin_error_internal();
int32_t vrin_error_al();
void vrin_error_clear();
/// Writes a line to the log file, or without one to the console. Level 0 is never written; `option` is reserved.
void vrin_log(int32_t level, uint32_t option, const char* contents);
int32_t vrin_log_set_file(const char* filename);
const char* vrin_log_get_file();

/// On the desktop the asset manager is the path of the folder of built-in files, as a C string.
int32_t vrin_aasset_openFromNative(const void* assetManager, const void* environment);
void vrin_aasset_closeFromNative();

// Devices. The list is empty until it is loaded; its first entry stands for the system's default.

void vrin_device_info_load();
void vrin_device_info_close();
int32_t vrin_device_get_count();
int32_t vrin_device_get_default();
const char* vrin_device_get_name(int32_t deviceIdx);
const char* vrin_device_selected_name();
int32_t vrin_device_selected_play_limit_mono();
int32_t vrin_device_selected_play_limit_stereo();
/// The output and the mixer, as opaque addresses.
const void* vrin_device_get_device();
const void* vrin_device_get_context();
int32_t vrin_device_get_alc_error();
/// Whether the device was lost since the last vrin_device_clear_broken.
int32_t vrin_device_is_broken();
void vrin_device_clear_broken();
/// Whether the engine is running and not paused as a whole.
int32_t vrin_device_is_focused();

// Loading. A URI is a "file://" path, a "jar:...!/assets/" name or a relative name; the last two lie in the package.

int32_t vrin_buffer_load(const void* pcmBuffer, int32_t pcmSize, int32_t format, int32_t frequency);
int32_t vrin_buffer_load_from_ov_oneshot(const void* ovBuffer, int32_t ovBufferSize);
int32_t vrin_buffer_load_from_ov_oneshot_from_uri(const char* uri, int32_t uriLen);
/// Streaming loads return the id of a play that reports ERR_STREAMING_NOT_PLAYING until it is started. The stream
/// keeps `bufferCount` pages of `secPageTime` seconds, and decodes `forceLoadCount` of them at once.
int32_t vrin_streaming_load(const VRINAUDIO_STREAMING_DATAS* datas, int32_t bufferCount, int32_t forceLoadCount);
int32_t vrin_buffer_load_from_ov_streaming(const void* ovBuffer, int32_t ovBufferSize, VRINAUDIO_OV_RELEASE release,
                                           void* releaseTag, int32_t bufferCount, int32_t forceLoadCount,
                                           float secPageTime);
int32_t vrin_buffer_load_from_ov_streaming_from_uri(const char* uri, int32_t uriLen, int32_t bufferCount,
                                                    int32_t forceLoadCount, float secPageTime);
int32_t vrin_buffer_is_valid(int32_t bufferId, int32_t uniqueKey);
int32_t vrin_buffer_unique_key(int32_t bufferId);
const VRINAUDIO_BUFFER_INFO* vrin_buffer_info(int32_t bufferId);
/// Also ends the buffer's plays.
int32_t vrin_buffer_release(int32_t bufferId);
int32_t vrin_buffer_release_all();

// Plays

int32_t vrin_play(int32_t bufferId, int32_t loop, float volume);
int32_t vrin_play_advanced(int32_t bufferId, int32_t loop, float volume, float offsetSeconds, float panning);
/// Starts a stream that is prepared or has just finished, and returns its play id.
int32_t vrin_streaming_play(int32_t playId, int32_t loop, float volume, float offsetSeconds);
const VRINAUDIO_BUFFER_INFO* vrin_streaming_info(int32_t playId);
int32_t vrin_streaming_debug_dump(int32_t playId, VRINAUDIO_STREAMING_ADVANCED_INFO* info);
/// Ends a play, a stream that was never started too, and frees its slot.
int32_t vrin_stop(int32_t playId);
int32_t vrin_pause(int32_t playId);
int32_t vrin_resume(int32_t playId);
int32_t vrin_is_valid(int32_t playId, int32_t uniqueKey);
int32_t vrin_get_unique_key(int32_t playId);
int32_t vrin_get_state(int32_t playId);
int32_t vrin_get_play_type(int32_t playId);
int32_t vrin_pcm_playid_to_bufferid(int32_t playId);

int32_t vrin_set_time(int32_t playId, float seconds);
int32_t vrin_set_time01(int32_t playId, float progress);
/// The position that is being heard now, interpolated between device callbacks.
float vrin_get_time(int32_t playId);
float vrin_get_time01(int32_t playId);
float vrin_get_time_total(int32_t playId);
/// Volumes are clamped to 0..1, and panning to -1 (left) .. 1 (right).
int32_t vrin_set_volume(int32_t playId, float volume);
float vrin_get_volume(int32_t playId);
int32_t vrin_set_panning(int32_t playId, float panning);
float vrin_get_panning(int32_t playId);
int32_t vrin_set_repeat(int32_t playId, int32_t repeat);
int32_t vrin_is_repeat(int32_t playId);
/// A tag is kept up to its first NUL, which its size does not count.
int32_t vrin_set_tag(int32_t playId, const char* tag, int32_t tagSize);
const char* vrin_get_tag(int32_t playId);
int32_t vrin_get_tag_size(int32_t playId);

// All plays

/// A gate over every play, apart from each play's own pause.
void vrin_pause_all(int32_t pause);
int32_t vrin_stop_all();
int32_t vrin_stop_pcm_all();
void vrin_set_volume_master(float masterVolume);
float vrin_get_volume_master();
int32_t vrin_get_play_count();
int32_t vrin_get_play_max();
int32_t vrin_query_idle_count();

// Decoding by hand

/// Copies the file's bytes. A read gives one page when `streaming`, else the whole sound.
int32_t vrin_ov_open(VRINAUDIO_OV_DATA* ov, const void* ovBuffer, int32_t ovBufferSize, int32_t streaming,
                     float secPageTime);
int32_t vrin_ov_close(VRINAUDIO_OV_DATA* ov);
/// Returns the bytes decoded, or FINISHED.
int32_t vrin_ov_read(VRINAUDIO_OV_DATA* ov);
/// Decodes all that is left in one read.
void vrin_ov_read_fully(VRINAUDIO_OV_DATA* ov);

}  // extern "C"
