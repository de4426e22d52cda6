#pragma once

#include <algorithm>
#include <vector>

#include "foundation/async/cancellable_signal.h"
#include "platform/runtime/delegate.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Ext::Quelt3D {

/// Runs an ordered list of step routines that share one argument on the task host. A step leads to the next by
/// ending; it skips, repeats or jumps by moving the handler's step, and is then not resumed again.
template <class TArgument>
class CoroutinePipeline {
public:
    class Handler;
    using HandlerPtr = Engine::Shared<Handler>;
    using Task = Engine::Delegate<Engine::Routine(HandlerPtr)>;
    using Callback = Engine::Delegate<void(HandlerPtr)>;

    /// The state of one run, shared by its steps and its caller.
    class Handler {
    public:
        Handler(std::vector<Task> tasks, TArgument argument, Callback doneCallback,
                Engine::Shared<Async::CancellableSignal> signal)
            : tasks_(std::move(tasks)),
              arg_(std::move(argument)),
              signal_(std::move(signal)),
              doneCallback_(std::move(doneCallback)) {}

        const std::vector<Task>& Tasks() const { return tasks_; }
        int Count() const { return static_cast<int>(tasks_.size()); }
        TArgument& Argument() { return arg_; }
        int Step() const { return step_; }
        /// Empty after the last step.
        Task CurrentTask() const { return step_ < Count() ? tasks_[step_] : Task(); }

        /// Stays within 0..Count.
        void MoveNext(int amount = 1) {
            step_ = static_cast<int>(std::clamp<int64_t>(int64_t{step_} + amount, 0, Count()));
        }

        /// False, and no move, when `task` is not one of the steps.
        bool GoTo(const Task& task) {
            const auto found = std::find(tasks_.begin(), tasks_.end(), task);
            if (found == tasks_.end()) return false;
            step_ = static_cast<int>(found - tasks_.begin());
            return true;
        }

        void Complete() { step_ = Count(); }
        void Cancel() { Async::CancellableSignal::Cancel(signal_); }

        bool IsCancelled() const { return Async::CancellableSignal::IsCancelled(signal_); }
        bool IsSucceed() const { return step_ == Count(); }
        bool IsDone() const { return IsSucceed() || IsCancelled(); }

        const Callback& DoneCallback() const { return doneCallback_; }
        void SetDoneCallback(Callback callback) { doneCallback_ = std::move(callback); }

    private:
        std::vector<Task> tasks_;
        TArgument arg_;
        int step_ = 0;
        Engine::Shared<Async::CancellableSignal> signal_;
        Callback doneCallback_;
    };

    /// `doneCallback` runs once, perhaps before Start returns. It does not run when a step throws, or when the run is
    /// cancelled while a step waits.
    static HandlerPtr Start(std::vector<Task> tasks, TArgument argument, Callback doneCallback = {},
                            Engine::Shared<Async::CancellableSignal> overrideSignal = {}) {
        auto signal = overrideSignal ? std::move(overrideSignal) : Engine::MakeShared<Async::CancellableSignal>();
        auto handler = Engine::MakeShared<Handler>(std::move(tasks), std::move(argument), std::move(doneCallback),
                                                   std::move(signal));
        CoroutineTaskManager::AddTask(Run(handler));
        return handler;
    }

private:
    static Engine::Routine Run(HandlerPtr handler) {
        while (!handler->IsDone()) {
            const int step = handler->Step();
            Engine::Routine routine = handler->CurrentTask()(handler);
            while (handler->Step() == step && routine.Step()) {
                co_yield routine.TakeYield();
                if (handler->IsCancelled()) co_return;
            }
            if (handler->Step() == step) handler->MoveNext();
        }
        handler->DoneCallback()(handler);
    }
};

}  // namespace Ext::Quelt3D
