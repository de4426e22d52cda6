#pragma once

#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

/// Shows the loading indicator, after `delay` seconds, until the returned action is called or its last copy is dropped.
/// So a callback that holds it and is never run cannot leave the game waiting.
[[nodiscard]] Engine::Action BeginBusy(float delay = 0);

}  // namespace Program::Presents::Helper
