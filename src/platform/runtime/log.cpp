/*
 * Passes log lines to one process-wide sink, or to standard error while none is set. Each level's
 * function ends in Write, which holds the lock while the sink runs, so lines from different
 * threads do not mix and SetSink waits for a line in progress.
 */
#include "platform/runtime/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace Engine::Log {
namespace {

struct Output {
    // Recursive, so that a sink that itself logs does not deadlock on its own thread.
    std::recursive_mutex mutex;
    Sink sink;
};

/// Never destroyed, so that destructors may log while the process ends.
Output& TheOutput() {
    static auto& output = *new Output;
    return output;
}

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    std::scoped_lock lock(output.mutex);
    if (output.sink) {
        output.sink(level, line);
    } else {
        // A string_view need not end in a null character, so the length is passed.
        std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
}

void Info(std::string_view line) {
    Write(Level::Info, line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

void Exception(const std::exception& exception) {
    Error(std::string("EXCEPTION:") + exception.what());
}

Sink SetSink(Sink sink) {
    Output& output = TheOutput();
    std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

}  // namespace Engine::Log
