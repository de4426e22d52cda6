#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "platform/runtime/shared.h"

namespace Ext::Async {

/// The cancellation token of every asynchronous job, which polls it at each step.
///
/// Most signals carry a predicate that compares the generation of a service or screen with the one at the job's
/// start, so closing the owner cancels its jobs without anybody having to find them. A null signal is never cancelled.
class CancellableSignal {
public:
    using BooleanFunction = std::function<bool()>;

    /// `func` runs on whichever thread polls. `skipStackFrame` has no effect.
    explicit CancellableSignal(BooleanFunction func = nullptr, std::string comment = {}, int skipStackFrame = 1);

    /// Whether the signal was forced or its predicate holds now. Safe on a worker thread; allocates nothing.
    static bool IsCancelled(const Engine::Shared<CancellableSignal>& signal);

    static void Cancel(const Engine::Shared<CancellableSignal>& signal);

    /// Takes back `Cancel`. A predicate that holds keeps the signal cancelled.
    static void Reset(const Engine::Shared<CancellableSignal>& signal);

    const std::string& ToString() const { return comment_; }

private:
    const BooleanFunction func_;
    std::atomic<bool> forceCancel_ = false;
    const std::string comment_;
};

}  // namespace Ext::Async
