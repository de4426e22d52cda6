#pragma once

#include "foundation/async/cancellable_signal.h"
#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

/// Brings the league up to date in front of the player: the indicator shows while the server works, and popups tell of
/// a season's end and of gifts.
class LeagueFlowController {
public:
    using Signal = Engine::Shared<Ext::Async::CancellableSignal>;

    /// `endCallback` runs only on success. A failure shows the error popup, whose retry starts again.
    static void Start(Signal signal, Engine::Action endCallback);

    /// Also true before any league has been read.
    static bool IsExpired();
};

}  // namespace Program::Presents::Helper
