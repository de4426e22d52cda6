#pragma once

#include "foundation/async/cancellable_signal.h"
#include "platform/runtime/delegate.h"

namespace Program::Presents {

/// Shows the announcements that the player has not seen, one after another. `done` runs at once when there are none,
/// and never after `signal` is cancelled.
void ShowPopupNews(Engine::Shared<Ext::Async::CancellableSignal> signal, Engine::Action done);

}  // namespace Program::Presents
