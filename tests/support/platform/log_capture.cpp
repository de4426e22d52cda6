/*
 * Puts its own sink in place of the current log sink and gathers the lines under a mutex, since
 * logging may come from other threads. The former sink returns on destruction, when error lines
 * still held become test failures.
 */
#include "support/platform/log_capture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace Testing {

using Engine::Log::Level;

LogCapture::LogCapture() {
    const bool echo = std::getenv("VELMARTO_TEST_LOG") != nullptr;
    previous_ = Engine::Log::SetSink([this, echo](Level level, std::string_view text) {
        std::scoped_lock lock(mutex_);
        // The sink receives a view, so the line keeps its own copy.
        lines_.push_back({level, std::string(text)});
        if (echo) std::fprintf(stderr, "log: %s\n", lines_.back().text.c_str());
    });
}

LogCapture::~LogCapture() {
    // Restored first, because the loop below reads the lines without the lock.
    Engine::Log::SetSink(std::move(previous_));
    for (const Line& line : lines_) {
        if (line.level == Level::Error) ADD_FAILURE() << "Unexpected error in the log: " << line.text;
    }
}

int LogCapture::Take(std::string_view text) {
    std::scoped_lock lock(mutex_);
    // An empty text is found in any line, so it takes them all.
    return static_cast<int>(std::erase_if(lines_, [&](const Line& line) { return line.text.find(text) != text.npos; }));
}

bool LogCapture::Contains(std::string_view text) const {
    std::scoped_lock lock(mutex_);
    return std::ranges::any_of(lines_, [&](const Line& line) { return line.text.find(text) != text.npos; });
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::scoped_lock lock(mutex_);
    return lines_;
}

}  // namespace Testing
