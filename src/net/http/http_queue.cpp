/*
 * Runs the queued attempts one after another in a coroutine and passes each outcome to the
 * listeners and the request's callback. Adding a handler starts a runner if none is at work; the
 * runner sends a handler, waits for it, dispatches it and takes the next until the queue is empty.
 * The weak runner_ and the Shift in the coroutine's frame decide which runner may go on.
 */
#include "net/http/http_queue.h"

#include "net/http/unreadable_result.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;

namespace Program::Core::Web {

void HttpQueue::AddLast(Shared<HttpHandler> handler) {
    requestQueue_.push_back(std::move(handler));
    StartRunner();
}

void HttpQueue::AddFirst(Shared<HttpHandler> handler) {
    requestQueue_.push_front(std::move(handler));
    StartRunner();
}

// Dropping runner_ first makes the old Poll stop at its next check, even if a new runner has
// started meanwhile, since its shift no longer matches. The queue is emptied before the loop, so a
// Cancel that adds a handler cannot disturb the iteration.
void HttpQueue::StopAll() {
    runner_.reset();
    for (const auto& handler : std::exchange(requestQueue_, {})) handler->Cancel();
}

void HttpQueue::SetSuspended(bool suspended) {
    suspended_ = suspended;
    if (lastCall && !lastCall->IsDone()) lastCall->SetPaused(suspended);
}

void HttpQueue::StartRunner() {
    if (Work()) return;

    auto shift = std::make_shared<Shift>();
    // Set before the task is handed over, because Poll compares its shift with runner_ on its very
    // first step.
    runner_ = shift;
    Ext::Quelt3D::CoroutineTaskManager::AddTask(Poll(shared_from_this(), std::move(shift)));
}

Routine HttpQueue::Poll(Shared<HttpQueue> self, std::shared_ptr<Shift> shift) {
    while (self->runner_.lock() == shift && !self->requestQueue_.empty()) {
        // The handler stays queued during a suspension, so its place is kept and StopAll can still
        // cancel it.
        if (self->suspended_) {
            co_yield EndOfFrame{};
            continue;
        }

        const Shared<HttpHandler> handler = std::move(self->requestQueue_.front());
        self->requestQueue_.pop_front();
        if (handler->IsCanceled()) continue;

        // A handler that already has its web request is only waited for, not sent a second time.
        if (!handler->OwnsWebRequest()) {
            self->lastCall = handler;
            handler->Send(self->accessToken);
        }
        for (Routine wait = handler->Wait(); wait.Step();) co_yield wait.TakeYield();

        if (!handler->IsCanceled()) Log::Guard([&] { self->OnDispatch(handler); });
    }
    // Ends the shift at once, so that Work() is false even while the finished coroutine's frame
    // still exists.
    shift.reset();
}

void HttpQueue::OnDispatch(const Shared<HttpHandler>& handler) {
    const bool failed = !handler->IsSucceed();
    if (failed) lastErrorCode = handler->Code();
    OnDispatchInvoke(*handler);

    // With an observer registered, a failure goes there and the request's callback is not run.
    if (failed && exceptionHandler.hasObserver()) return exceptionHandler.notifyAll(handler);

    try {
        handler->Request()->Callback()(handler);
    } catch (const UnreadableResult& error) {
        Log::Warning(Format("HTTP:UNREADABLE_RESULT:{0}, URL:{1}", error, handler->Request()->Url()));
        handler->OnNetworkError();
        // `failed` was taken before the callback ran, so an attempt that had already failed is not
        // dispatched again.
        if (!failed) OnDispatch(handler);
    }
}

void HttpQueue::OnDispatchInvoke(const HttpHandler& handler) {
    if (!handler.Response()) return;

    const auto& listeners = handler.IsSucceed() ? invokeListener : invokeListenerAlways;
    for (const HttpInvoke& invoke : handler.Response()->Invokes()) {
        Log::Guard([&] { listeners.notify(invoke.name, invoke.jarray); });
    }
}

}  // namespace Program::Core::Web
