#include "foundation/async/cancellable_signal.h"

#include <utility>

namespace Ext::Async {

CancellableSignal::CancellableSignal(BooleanFunction func, std::string comment, int /*skipStackFrame*/)
    : func_(std::move(func)), comment_(std::move(comment)) {}

bool CancellableSignal::IsCancelled(const Engine::Shared<CancellableSignal>& signal) {
    if (!signal) return false;
    return signal->forceCancel_ || (signal->func_ && signal->func_());
}

void CancellableSignal::Cancel(const Engine::Shared<CancellableSignal>& signal) {
    if (signal) signal->forceCancel_ = true;
}

void CancellableSignal::Reset(const Engine::Shared<CancellableSignal>& signal) {
    if (signal) signal->forceCancel_ = false;
}

}  // namespace Ext::Async
