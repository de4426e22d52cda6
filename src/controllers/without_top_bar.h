#pragma once

#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

/// Hides the top bar now. The returned action shows it again, if it was shown, and then runs `next`.
[[nodiscard]] Engine::Action WithoutTopBar(Engine::Action next);

/// Shows the top bar now. The returned action hides it again, if it was hidden.
[[nodiscard]] Engine::Action WithTopBar();

}  // namespace Program::Presents::Helper
