#pragma once

#include "foundation/async/cancellable_signal.h"

namespace Program::View {

/// Holds the cancellation signal of the view layer, from the application's opening to its closing.
class ViewAsync {
public:
    /// Cancels the held signal, then holds `value`, which may be null.
    static void ResetSignal(Engine::Shared<Ext::Async::CancellableSignal> value);
    static Engine::Shared<Ext::Async::CancellableSignal> GetSignal();
};

}  // namespace Program::View
