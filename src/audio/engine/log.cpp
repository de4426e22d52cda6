/*
 * Keeps one sink per log type in a table built on first use, so a sink can be set at any time.
 */
#include "audio/engine/log.h"

namespace Vrin {
namespace {

VrinAudio::Log::Function* SinkOf(LogType logType) {
    static std::array<VrinAudio::Log::Function, 2> funcs;
    const auto index = static_cast<size_t>(logType);
    // A negative type casts to a huge index and also gives null.
    return index < funcs.size() ? &funcs[index] : nullptr;
}

}  // namespace

void VrinAudio::Log::Set(LogType logType, Function func) {
    if (Function* sink = SinkOf(logType)) *sink = std::move(func);
}

VrinAudio::Log::Function VrinAudio::Log::Get(LogType logType) {
    const Function* sink = SinkOf(logType);
    return sink ? *sink : Function();
}

}  // namespace Vrin
