/*
 * Appends lines to a named file and flushes after each one, so that a later crash loses no line
 * already written.
 */
#include "native/common/log_file.h"

namespace Native {

bool LogFile::Set(const char* name) {
    file_.reset(name ? std::fopen(name, "ae") : nullptr);
    if (file_) name_ = name;
    return file_ || !name;
}

void LogFile::Append(const char* line) {
    if (!file_) return;
    std::fprintf(file_.get(), "%s\n", line);
    std::fflush(file_.get());
}

}  // namespace Native
