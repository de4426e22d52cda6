/*
 * Gives the native downloader's functions and callback types short names inside ZARN::zarn, and
 * adds three tests for its result codes. Each function alias is a constexpr reference bound to the
 * native function itself, so a call goes straight there with the same signature and no wrapper
 * between. Constants such as zarn::OPTI_TIMEOUT_RETRY come in through the using directive. Its
 * leading :: is needed, since a plain zarn would mean the enclosing namespace.
 */
#pragma once

#include "native/zarn/zarn.h"

/// The native downloader's constants and functions, without their prefix.
namespace ZARN::zarn {

using namespace ::zarn;

using HeaderCallback = zarn_head_callback;
using MsgCallback = zarn_msg_callback;
using NativeMsgCallback = zarn_native_msg_callback;
using RetryCallback = zarn_retry_callback;

// OK itself and every larger value count as success, so test a result with this and do not compare
// it for equality with OK.
constexpr bool is_ok(std::int64_t result) {
    return result >= OK;
}

// The exact opposite of is_ok: a result is one or the other, never both.
constexpr bool is_error(std::int64_t result) {
    return result < OK;
}

// Looks only at the WARNING bound, so it cannot stand in for is_ok or is_error.
constexpr bool is_warning(std::int64_t result) {
    return result >= WARNING;
}

// The library
inline constexpr auto& open = zarn_open;
// The global namespace has a POSIX function of this name as well, so callers outside ZARN::zarn
// need the zarn:: prefix to reach this one.
inline constexpr auto& close = zarn_close;
inline constexpr auto& error = zarn_error;
inline constexpr auto& error_internal = zarn_error_internal;
inline constexpr auto& error_clear = zarn_error_clear;
inline constexpr auto& stati = zarn_stati;

// Tasks
inline constexpr auto& task_open = zarn_task_open;
inline constexpr auto& task_close = zarn_task_close;
inline constexpr auto& task_close_all = zarn_task_close_all;
inline constexpr auto& task_stati = zarn_task_stati;
// TaskOptions::ApplyTo sends its numbers and flags through this, one option per call.
inline constexpr auto& task_set_opti = zarn_task_set_opti;
inline constexpr auto& task_get_opti = zarn_task_get_opti;
// Takes text as a pointer with an explicit size, where task_set_opti takes a number.
inline constexpr auto& task_set_opts = zarn_task_set_opts;
inline constexpr auto& task_get_opts = zarn_task_get_opts;
// TaskOptions::ApplyTo calls this once, after its last set call.
inline constexpr auto& task_apply_opt = zarn_task_apply_opt;
inline constexpr auto& task_exec = zarn_task_exec;
inline constexpr auto& task_update = zarn_task_update;
inline constexpr auto& task_block = zarn_task_block;
inline constexpr auto& task_pause = zarn_task_pause;
inline constexpr auto& task_resume = zarn_task_resume;
inline constexpr auto& task_stop = zarn_task_stop;
inline constexpr auto& task_reset = zarn_task_reset;

// Callbacks
inline constexpr auto& task_setcb_head = zarn_task_setcb_head;
inline constexpr auto& task_getcb_head = zarn_task_getcb_head;
inline constexpr auto& task_getcbx_head = zarn_task_getcbx_head;
inline constexpr auto& task_setcb_msg = zarn_task_setcb_msg;
inline constexpr auto& task_getcb_msg = zarn_task_getcb_msg;
inline constexpr auto& task_getcbx_msg = zarn_task_getcbx_msg;
inline constexpr auto& task_setcb_native_msg = zarn_task_setcb_native_msg;
inline constexpr auto& task_getcb_native_msg = zarn_task_getcb_native_msg;
inline constexpr auto& task_getcbx_native_msg = zarn_task_getcbx_native_msg;
inline constexpr auto& task_setcb_retry = zarn_task_setcb_retry;
inline constexpr auto& task_getcb_retry = zarn_task_getcb_retry;
inline constexpr auto& task_getcbx_retry = zarn_task_getcbx_retry;

// Targets
inline constexpr auto& target_add = zarn_target_add;
inline constexpr auto& target_remove = zarn_target_remove;
inline constexpr auto& target_stati = zarn_target_stati;
inline constexpr auto& target_stats = zarn_target_stats;
inline constexpr auto& target_set_uri = zarn_target_set_uri;
inline constexpr auto& target_get_uri = zarn_target_get_uri;
inline constexpr auto& target_set_file = zarn_target_set_file;
inline constexpr auto& target_get_file = zarn_target_get_file;
inline constexpr auto& target_set_inmemory = zarn_target_set_inmemory;
inline constexpr auto& target_get_inmemory = zarn_target_get_inmemory;
inline constexpr auto& target_raw_data = zarn_target_raw_data;

// Memory
inline constexpr auto& mem_alloc = zarn_mem_alloc;
inline constexpr auto& mem_realloc = zarn_mem_realloc;
inline constexpr auto& mem_free = zarn_mem_free;
inline constexpr auto& mems_open = zarn_mems_open;
inline constexpr auto& mems_resize = zarn_mems_resize;
inline constexpr auto& mems_close = zarn_mems_close;
inline constexpr auto& mems_fill = zarn_mems_fill;
inline constexpr auto& mems_seek = zarn_mems_seek;
inline constexpr auto& mems_get_position = zarn_mems_get_position;
inline constexpr auto& mems_get_capacity = zarn_mems_get_capacity;
inline constexpr auto& mems_get_size = zarn_mems_get_size;
inline constexpr auto& mems_get_contents = zarn_mems_get_contents;

// Time and log
inline constexpr auto& time_ms = zarn_time_ms;
// Shares its name with the C math function; the namespace prefix keeps the two apart.
inline constexpr auto& log = zarn_log;
inline constexpr auto& log_set_file = zarn_log_set_file;
inline constexpr auto& log_get_file = zarn_log_get_file;

}  // namespace ZARN::zarn

namespace ZARN::Quelt::Configure {

/// On the desktop the library is linked into the program, so there is nothing to load.
inline void AndroidLoadLibrary() {}

}  // namespace ZARN::Quelt::Configure
