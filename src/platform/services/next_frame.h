#pragma once

#include "platform/runtime/delegate.h"

namespace Engine {

/// Runs `action` at the start of the next frame: a phone's services never answer inside the call that asked them.
void CallNextFrame(Action action);

}  // namespace Engine
