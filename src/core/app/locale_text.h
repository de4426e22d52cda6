#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/delegate.h"

/// The core's way to the locale service, which lives in a later layer.
namespace Program::Core::LocaleText {

using Source = Engine::Delegate<std::string(int64_t id, const std::string& fallback)>;

inline Source& Hook() {
    static Source source;
    return source;
}

/// The text in the player's language, or `fallback` when there is none.
inline std::string Get(int64_t id, const std::string& fallback) {
    return Hook() ? Hook()(id, fallback) : fallback;
}

}  // namespace Program::Core::LocaleText
