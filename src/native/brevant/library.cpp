/*
 * Holds the single shared state and the calls that concern the library as a whole: opening,
 * closing, queries, the last error, the lock, logging and memory. Code reaches the state through
 * Locked, whose mutex is recursive, so a call may raise an error or close handles while it already
 * holds the lock.
 */
#include "native/brevant/library.h"

#include <cstdlib>

#include "native/common/clock.h"

using namespace Brevant;
using Library::Locked;

namespace {

/// Never destroyed: wrappers in static storage still close their handles while the process exits.
Library::State& TheState() {
    static auto& state = *new Library::State;
    return state;
}

}  // namespace

// The state must be bound before the lock, which takes its mutex from it; members are initialised
// in the order the class declares them.
Locked::Locked() : state_(TheState()), lock_(state_.mutex) {}

int32_t brevant_open() {
    const Locked library;
    // Opens are not counted: a second one reports ERROR_DUPLICATED, and one close still ends the
    // library.
    if (std::exchange(library->opened, true)) return brevant_error_raise(API::CATEGORY_SYSTEM, API::ERROR_DUPLICATED);
    return API::OK;
}

void brevant_close() {
    const Locked library;
    brevant_context_close_all();
    brevant_stream_close_all();
    library->opened = false;
}

uint64_t brevant_query(uint32_t query) {
    switch (query) {
        case API::QUERY_MICROSECONDS: return Native::Microseconds();
        case API::QUERY_OPENED: return Locked()->opened;
        case API::QUERY_STREAM_COUNT: return Locked()->streams.Count();
        case API::QUERY_CONTEXT_COUNT: return Locked()->charts.Count();
        case API::QUERY_PLAYER_COUNT: return Locked()->players.Count();
        case API::QUERY_VERSION: return API::VERSION;
        case API::QUERY_UPDATED_YEAR: return API::UPDATED_YEAR;
        case API::QUERY_UPDATED_MONTH: return API::UPDATED_MONTH;
        case API::QUERY_UPDATED_DAY: return API::UPDATED_DAY;
        default: return 0;
    }
}

int32_t brevant_error() {
    // Reading clears the error, so a second call in a row gives OK.
    return std::exchange(Locked()->lastError, API::OK);
}

int32_t brevant_error_raise(uint32_t category, int32_t value) {
    return Locked()->lastError = API::error_code(category, value);
}

void brevant_lock() {
    // This is the mutex Locked uses, so the holding thread can go on making library calls. Each
    // lock needs its own unlock from the same thread.
    TheState().mutex.lock();
}

void brevant_unlock() {
    TheState().mutex.unlock();
}

void brevant_log(int32_t level, uint32_t target, const char* content) {
    if (!content || level <= API::log::LEVEL_NONE || level >= API::log::LEVEL_MAXNUM) return;
    // Either bit leads to the same write, so a message with both is printed once.
    if (target & (API::log::TARGET_CONSOLE | API::log::TARGET_ALERT)) std::fprintf(stderr, "%s\n", content);
    if (target & API::log::TARGET_FILE) Locked()->logFile.Append(content);
}

int32_t brevant_log_set_file(const char* filename) {
    return Locked()->logFile.Set(filename) ? API::OK : brevant_error_raise(API::CATEGORY_SYSTEM, API::ERROR_IO);
}

const char* brevant_log_get_file() {
    return Locked()->logFile.Name();
}

void* brevant_mem_alloc(uint64_t size) {
    return std::malloc(size);
}

void* brevant_mem_realloc(void* block, uint64_t size) {
    return std::realloc(block, size);
}

void brevant_mem_free(void* block) {
    std::free(block);
}
