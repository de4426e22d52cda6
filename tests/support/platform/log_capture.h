#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/log.h"

namespace Testing {

/// Collects the log while it lives, and fails the test for every error line that the test did not take. Set
/// VELMARTO_TEST_LOG to see the lines as well.
class LogCapture {
public:
    struct Line {
        Engine::Log::Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();

    /// Removes the lines, of any level, that contain `text`, and tells how many there were.
    int Take(std::string_view text);
    bool Contains(std::string_view text) const;
    std::vector<Line> Lines() const;

private:
    Engine::Log::Sink previous_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace Testing
