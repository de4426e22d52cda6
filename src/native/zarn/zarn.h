#pragma once

#include <cstdint>

#include "native/zarn/constants.h"

/// zarn downloads batches of HTTP addresses into files or memory.
///
/// A task holds targets. After zarn_task_exec one thread drives it with zarn_task_update, which also makes every
/// callback; any thread may poll or stop it meanwhile. Texts are UTF-8 and their sizes count the final zero byte.
/// A text or stream that the library hands out lasts until its target or option changes.
extern "C" {

struct zarn_mems;

/// Receives the whole header block of a response. Returning 0 refuses the response.
using zarn_head_callback = int (*)(int task, int target, const char* content, int length, void* extra);
/// Receives the MSG_ codes. MSG_CLOSED comes once for each finished target, before the target can be popped.
using zarn_msg_callback = void (*)(int task, int target, int message, void* extra);
/// Receives libcurl's own code at the end of each attempt.
using zarn_native_msg_callback = void (*)(int task, int target, int code, void* extra);
/// Is asked before each retry. Returning 0 gives the target up.
using zarn_retry_callback = int (*)(int task, int target, int result, void* extra);

/// `command` and `sharedBackendModule` must be 0: there is one backend and it is linked in.
int zarn_open(int taskCapacity, std::int64_t command, std::int64_t sharedBackendModule);
/// Stops every task and waits until no thread is inside zarn_task_update.
int zarn_close();
int zarn_error();
int zarn_error_internal();
void zarn_error_clear();
std::int64_t zarn_stati(int command);

/// Gives the task's id. Ids are never used twice, so a stale one is refused.
int zarn_task_open(int targetCapacity);
int zarn_task_close(int task);
int zarn_task_close_all();
std::int64_t zarn_task_stati(int task, int command);
int zarn_task_set_opti(int task, int command, std::int64_t value);
std::int64_t zarn_task_get_opti(int task, int command);
int zarn_task_set_opts(int task, int command, const char* value, int valueSize);
const char* zarn_task_get_opts(int task, int command);
/// Takes over the options set so far.
int zarn_task_apply_opt(int task);
int zarn_task_exec(int task);
int zarn_task_update(int task, int command);
/// Waits until the run, which another thread drives, is over.
int zarn_task_block(int task);
/// A paused task finishes its open transfers and starts no more.
int zarn_task_pause(int task);
int zarn_task_resume(int task);
/// Ends the run without waiting for the thread that drives it. Unfinished targets become cancelled.
int zarn_task_stop(int task);
/// Forgets the last run: its targets too with `removeAll`, otherwise only their results.
int zarn_task_reset(int task, int removeAll);

int zarn_task_setcb_head(int task, zarn_head_callback callback, void* extra);
zarn_head_callback zarn_task_getcb_head(int task);
void* zarn_task_getcbx_head(int task);
int zarn_task_setcb_msg(int task, zarn_msg_callback callback, void* extra);
zarn_msg_callback zarn_task_getcb_msg(int task);
void* zarn_task_getcbx_msg(int task);
int zarn_task_setcb_native_msg(int task, zarn_native_msg_callback callback, void* extra);
zarn_native_msg_callback zarn_task_getcb_native_msg(int task);
void* zarn_task_getcbx_native_msg(int task);
int zarn_task_setcb_retry(int task, zarn_retry_callback callback, void* extra);
zarn_retry_callback zarn_task_getcb_retry(int task);
void* zarn_task_getcbx_retry(int task);

/// Gives the target's index: 0, 1, 2... in the order of the calls.
int zarn_target_add(int task, const char* uri, int uriSize);
/// Later targets move down by one index.
int zarn_target_remove(int task, int target);
std::int64_t zarn_target_stati(int task, int target, int command);
const char* zarn_target_stats(int task, int target, int command);
int zarn_target_set_uri(int task, int target, const char* uri, int uriSize);
const char* zarn_target_get_uri(int task, int target);
/// The file appears whole or not at all.
int zarn_target_set_file(int task, int target, const char* filename, int filenameSize);
const char* zarn_target_get_file(int task, int target);
/// Keeps the body in `external`, which stays the caller's, or without one in a stream of the target's own.
int zarn_target_set_inmemory(int task, int target, int use, zarn_mems* external);
zarn_mems* zarn_target_get_inmemory(int task, int target);
/// The contents of the target's stream.
const void* zarn_target_raw_data(int task, int target);

void* zarn_mem_alloc(int size);
void* zarn_mem_realloc(void* memory, int size);
void zarn_mem_free(void* memory);
zarn_mems* zarn_mems_open(int capacity);
int zarn_mems_resize(zarn_mems* stream, int size);
void zarn_mems_close(zarn_mems* stream);
/// Writes at the position, which moves on; the stream grows as needed.
int zarn_mems_fill(zarn_mems* stream, const void* data, int size);
int zarn_mems_seek(zarn_mems* stream, int position);
int zarn_mems_get_position(const zarn_mems* stream);
int zarn_mems_get_capacity(const zarn_mems* stream);
int zarn_mems_get_size(const zarn_mems* stream);
const void* zarn_mems_get_contents(const zarn_mems* stream);

/// Milliseconds on a monotonic clock.
std::uint64_t zarn_time_ms();
/// Chooses how much the library says and where. It starts at LOGLEVEL_NONE.
int zarn_log(int level, std::uint32_t options);
int zarn_log_set_file(const char* filename, int filenameSize);
const char* zarn_log_get_file();
}
