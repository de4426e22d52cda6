#pragma once

#include "audio/engine/vrin_audio.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/format.h"

namespace Vrin {

enum class LogType { Verbose, Error };

/// Where the audio binding's texts go. Without a sink they are not even formatted.
class VrinAudio::Log {
public:
    using Function = Engine::Delegate<void(std::string_view)>;

    /// A type that does not exist is ignored, and has no sink.
    static void Set(LogType logType, Function func);
    static Function Get(LogType logType);
    static bool Contains(LogType logType) { return static_cast<bool>(Get(logType)); }

    template <class... Arguments>
    static void Print(LogType logType, std::string_view format, const Arguments&... args) {
        if (const Function sink = Get(logType)) sink(Engine::Format(format, args...));
    }

    /// Runs `action`, and prints what it throws as the one argument of `format`.
    template <class Action>
    static void Guard(std::string_view format, Action action) {
        try {
            action();
        } catch (const std::exception& exception) {
            Print(LogType::Error, format, exception);
        }
    }
};

}  // namespace Vrin
