/*
 * The C calls that add, remove, set up and query a task's targets by index. Setters go through
 * ChangeSetup, which records a negative result as an error. Getters go through ReadSetup, which
 * hands negative values back unrecorded, so they report their own failures with Refuse or Fail.
 */
#include "native/zarn/library.h"

using namespace zarn;

namespace {

bool Holds(const Setup& setup, int index) {
    return index >= 0 && index < std::ssize(setup.targets);
}

// The index is checked inside the callback, in the same Access as the read. A bad one gives an
// error code or, where the result is a pointer, null.
template <class Read, class Result = std::invoke_result_t<Read, Target&>>
Result ReadTarget(int id, int index, Read read) {
    return ReadSetup(id, [&](Setup& setup) {
        return Holds(setup, index) ? read(setup.targets[index]) : Refuse<Result>(ERROR_TARGET_INVALID_INDEX);
    });
}

int ChangeTarget(int id, int index, auto change) {
    return ChangeSetup(id, [&](Setup& setup) -> int {
        // Returned bare, because Command records it.
        if (!Holds(setup, index)) return ERROR_TARGET_INVALID_INDEX;
        change(setup.targets[index]);
        return OK;
    });
}

std::int64_t Statistic(const Target& target, int command) {
    const TargetState& state = target.state;
    switch (command) {
        case TARGET_STATI_PROGRESS_VALUE: return state.progress;
        case TARGET_STATI_IS_RUN: return state.running;
        case TARGET_STATI_IS_DONE: return state.IsDone();
        case TARGET_STATI_CONTENT_ENCODING: return state.outcome.encoding;
        // Starts at -1, a plain value that ReadSetup passes on without recording a failure.
        case TARGET_STATI_CONTENT_LENGTH: return state.outcome.contentLength;
        // Follows the transfer while it runs, whereas Task::Conclude stores the outcome once the
        // target is finished.
        case TARGET_STATI_ESTIMATE_LENGTH: return state.expectedLength;
        case TARGET_STATI_DECOMPRESS_LENGTH: return state.outcome.decodedLength;
        case TARGET_STATI_TRY_COUNT: return state.tries;
        case TARGET_STATI_TIMEOUT_COUNT: return state.timeouts;
        case TARGET_STATI_FAILURE_COUNT: return state.failures;
        case TARGET_STATI_USE_FILE: return !target.filename.empty();
        case TARGET_STATI_USE_MEMORY: return target.useMemory;
        case TARGET_STATI_USE_MEMORY_INTL: return target.useMemory && !target.externalStream;
        case TARGET_STATI_RESULT: return state.outcome.result;
        case TARGET_STATI_RESULT_INTERNAL: return state.outcome.detail;
        case TARGET_STATI_HTTP_STATUS: return state.outcome.httpStatus;
        case TARGET_STATI_HTTP2_USED: return state.outcome.usedHttp2;
        default: return Fail(ERROR_SYSTEM_UNKNOWN_COMMAND);
    }
}

}  // namespace

int zarn_target_add(int id, const char* uri, int uriSize) {
    return ChangeSetup(id, [text = ReadText(uri, uriSize)](Setup& setup) -> int {
        const int index = static_cast<int>(setup.targets.size());
        if (text.empty()) return ERROR_SYSTEM_INVALID_VALUE;
        // With a pool size of 2, indexes 0 and 1 are given out and the third call gets
        // ERROR_TASK_FULL.
        if (index >= setup.applied[OPTI_TARGET_POOL_SIZE]) return ERROR_TASK_FULL;
        setup.targets.push_back({.uri = text});
        return index;
    });
}

int zarn_target_remove(int id, int index) {
    return ChangeSetup(id, [=](Setup& setup) -> int {
        if (!Holds(setup, index)) return ERROR_TARGET_INVALID_INDEX;
        // Later targets move down by one: when 1 of 0, 1 and 2 goes, the former 2 answers to 1.
        setup.targets.erase(setup.targets.begin() + index);
        return OK;
    });
}

std::int64_t zarn_target_stati(int id, int index, int command) {
    return ReadTarget(id, index, [=](Target& target) { return Statistic(target, command); });
}

// The text is the target's own, so copy it before the target is reset or the list of targets
// changes.
const char* zarn_target_stats(int id, int index, int command) {
    return ReadTarget(id, index, [=](Target& target) {
        if (command == TARGET_STATS_URI_REDIRECTED) return target.state.outcome.redirectedUri.c_str();
        if (command == TARGET_STATS_URI_EFFECTIVE) return target.state.outcome.effectiveUri.c_str();
        return Refuse<const char*>(ERROR_SYSTEM_UNKNOWN_COMMAND);
    });
}

int zarn_target_set_uri(int id, int index, const char* uri, int uriSize) {
    const std::string text = ReadText(uri, uriSize);
    // Like zarn_target_add, this keeps addresses from being empty. It comes before the lookup, so
    // empty text is reported even for an unknown id.
    if (text.empty()) return Fail(ERROR_SYSTEM_INVALID_VALUE);
    return ChangeTarget(id, index, [&](Target& target) { target.uri = text; });
}

const char* zarn_target_get_uri(int id, int index) {
    return ReadTarget(id, index, [](Target& target) { return target.uri.c_str(); });
}

int zarn_target_set_file(int id, int index, const char* filename, int filenameSize) {
    // A null or empty name takes the file away again.
    return ChangeTarget(id, index, [=](Target& target) { target.filename = ReadText(filename, filenameSize); });
}

const char* zarn_target_get_file(int id, int index) {
    return ReadTarget(id, index, [](Target& target) { return target.filename.c_str(); });
}

// `external` stays the caller's and must live as long as the target uses it. When it is null, the
// body goes to the target's own stream; when `use` is 0, Stream() gives null whatever `external`
// is.
int zarn_target_set_inmemory(int id, int index, int use, zarn_mems* external) {
    return ChangeTarget(id, index, [=](Target& target) {
        target.useMemory = use != 0;
        target.externalStream = external;
    });
}

// Null without a recorded error means that the target does not use memory.
zarn_mems* zarn_target_get_inmemory(int id, int index) {
    return ReadTarget(id, index, [](Target& target) { return target.Stream(); });
}

// A null stream comes out as null contents. The address may change when the stream grows.
const void* zarn_target_raw_data(int id, int index) {
    return zarn_mems_get_contents(zarn_target_get_inmemory(id, index));
}
