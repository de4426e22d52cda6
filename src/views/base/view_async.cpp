/*
 * Keeps the view layer's one cancellation signal in a function-local static; a reset cancels the
 * old signal before letting go of it.
 */
#include "views/base/view_async.h"

#include <utility>

namespace Program::View {

using Ext::Async::CancellableSignal;

namespace {

Engine::Shared<CancellableSignal>& Held() {
    static Engine::Shared<CancellableSignal> signal;
    return signal;
}

}  // namespace

void ViewAsync::ResetSignal(Engine::Shared<CancellableSignal> value) {
    CancellableSignal::Cancel(Held());
    Held() = std::move(value);
}

Engine::Shared<CancellableSignal> ViewAsync::GetSignal() {
    return Held();
}

}  // namespace Program::View
