#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The engine's log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Logs the exception as an error.
void Exception(const std::exception& exception);

/// Runs `action` and logs what it throws. False when it threw.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

using Sink = std::function<void(Level, std::string_view)>;

/// Sends lines to `sink`, one at a time; an empty sink stands for standard error. Returns the sink it replaces.
Sink SetSink(Sink sink);

}  // namespace Engine::Log
