/*
 * Keeps the library's last error with its detail, and writes log lines to stderr or a file. Both
 * are shared by the whole process: the error sits in atomics, so one thread sees another's
 * failure, while the log settings have a mutex that Log holds until its line is written.
 */
#include "native/zarn/diagnostics.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

#include "native/zarn/zarn.h"

using namespace zarn;

namespace {

std::atomic<int> lastError, lastDetail;

struct LogSettings {
    std::mutex mutex;
    int level = LOGLEVEL_NONE;
    std::uint32_t options = LOGOPT_DEFAULT;
    std::string filename;
};

LogSettings& Settings() {
    static LogSettings settings;
    return settings;
}

}  // namespace

int zarn::Fail(int error, int detail) {
    lastError = error;
    lastDetail = detail;
    return error;
}

void zarn::Log(int level, const std::string& line) {
    auto& settings = Settings();
    const std::lock_guard lock(settings.mutex);
    if (level > settings.level) return;

    if (settings.options & (LOGOPT_CONSOLE | LOGOPT_ALERT)) std::fprintf(stderr, "zarn: %s\n", line.c_str());
    // Opened for appending and closed again for each line, so a new file name takes effect at
    // once.
    if ((settings.options & LOGOPT_FILE) && !settings.filename.empty())
        std::ofstream(settings.filename, std::ios::app) << line << '\n';
}

std::string zarn::ReadText(const char* text, int size) {
    // "abc" with its zero byte and size 4 gives three characters; without a zero byte, `size`
    // alone ends the text.
    return text && size > 0 ? std::string(text, strnlen(text, size)) : std::string();
}

int zarn_error() {
    return lastError;
}

int zarn_error_internal() {
    return lastDetail;
}

void zarn_error_clear() {
    Fail(OK);
}

std::uint64_t zarn_time_ms() {
    using namespace std::chrono;
    // Good for measuring spans only, since the steady clock has an arbitrary zero and ignores
    // changes of the wall clock.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int zarn_log(int level, std::uint32_t options) {
    if (level < LOGLEVEL_NONE || level > LOGLEVEL_VERBOSE) return Fail(ERROR_SYSTEM_INVALID_VALUE);
    const std::lock_guard lock(Settings().mutex);
    Settings().level = level;
    Settings().options = options;
    return OK;
}

int zarn_log_set_file(const char* filename, int filenameSize) {
    const std::lock_guard lock(Settings().mutex);
    // A null or empty name ends file output, since Log skips an empty one.
    Settings().filename = ReadText(filename, filenameSize);
    return OK;
}

const char* zarn_log_get_file() {
    const std::lock_guard lock(Settings().mutex);
    return Settings().filename.c_str();
}
