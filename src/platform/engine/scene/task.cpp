/*
 * Runs routines as tasks, kept in one list in the order they were started. Start steps a routine
 * at once up to its first wait; each later pass of ResumeAll steps the tasks whose wait is over. A
 * task holds a stack of routines, so one that is yielded runs to its end before its caller goes
 * on. Stopping marks a task as done, and the next pass drops it from the list.
 */
#include "platform/engine/scene/task.h"

#include <vector>

#include "platform/engine/scene/time.h"
#include "platform/runtime/log.h"

namespace Engine {

// Shared by the handles and the list, so a task runs on without a handle, and a handle can outlast
// the task.
class Task::State : public Operation {
public:
    State(const Component& host, Routine routine) : host_(&host) { stack_.push_back(std::move(routine)); }

    /// Every task that has not been swept since it ended.
    static std::vector<std::shared_ptr<State>>& All() {
        static auto& all = *new std::vector<std::shared_ptr<State>>;
        return all;
    }

    bool IsDone() const override { return done_; }
    bool BelongsTo(const Component& host) const { return host_ == &host; }

    bool IsDue(bool endOfFrame) const {
        // A task in the middle of a step is never due, so a pass begun from inside it cannot enter
        // it again.
        if (done_ || executing_) return false;
        if (std::holds_alternative<EndOfFrame>(wait_)) return endOfFrame;
        if (endOfFrame) return false;

        const auto* operation = std::get_if<Shared<Operation>>(&wait_);
        // A finished operation lets the task go on even in the frame in which it began to wait. An
        // empty one falls through and waits for the next frame.
        if (operation && *operation) return (*operation)->IsDone();
        // The remaining waits last into another frame: a task that yields zero seconds before
        // Resume in frame 7 goes on in frame 8.
        if (waitFrame_ == Time::FrameCount()) return false;
        if (std::holds_alternative<Seconds>(wait_)) return Time::PreciseNow() >= deadline_;
        if (std::holds_alternative<RealSeconds>(wait_)) return Time::PreciseRealNow() >= deadline_;
        return true;
    }

    void Run() {
        executing_ = true;
        const bool waits = Log::Guard([this] { RunToWait(); }) && !stack_.empty();
        executing_ = false;
        // Comes after executing_ is cleared, as Stop would otherwise only set the flag. It also
        // completes a stop that the routine asked for during its own step.
        if (done_ || !waits) Stop();
    }

    void Stop() {
        done_ = true;
        // The frames on the stack are still running and must not be destroyed under themselves.
        // Run calls Stop again when they have returned.
        if (executing_) return;

        // Destructors in the frames may come back here. Inner routines go first, as they may use their callers' locals.
        const Yield wait = std::exchange(wait_, NextFrame{});
        std::vector<Routine> stack = std::exchange(stack_, {});
        while (!stack.empty()) stack.pop_back();
    }

private:
    void RunToWait() {
        while (!done_ && !stack_.empty()) {
            if (!stack_.back().Step()) {
                // The routine has ended. Its caller, now on top, goes on in the same frame.
                stack_.pop_back();
                continue;
            }
            wait_ = stack_.back().TakeYield();
            auto* nested = std::get_if<Routine>(&wait_);
            if (!nested) return BeginWait();
            stack_.push_back(std::move(*nested));
        }
    }

    void BeginWait() {
        waitFrame_ = Time::FrameCount();
        // At time 2.0, a wait of 0.5 seconds ends at 2.5 of scaled time, so it stands still while
        // the scale is 0. The real wait below follows the clock.
        if (const auto* seconds = std::get_if<Seconds>(&wait_)) deadline_ = Time::PreciseNow() + seconds->amount;
        if (const auto* real = std::get_if<RealSeconds>(&wait_)) deadline_ = Time::PreciseRealNow() + real->amount;
    }

    const Component* host_;
    std::vector<Routine> stack_;  ///< The started routine, then those nested in it.
    Yield wait_;
    int waitFrame_ = 0;
    double deadline_ = 0;
    bool executing_ = false;
    bool done_ = false;
};

bool Task::IsRunning() const {
    return state_ && !state_->IsDone();
}

void Task::Stop() const {
    // The copy keeps the state alive if a destructor in the routine clears this handle.
    if (const auto state = state_) state->Stop();
}

Task::operator Yield() const {
    return Shared<Operation>(state_);
}

Task TaskScheduler::Start(Component& host, Routine routine) {
    Task task;
    task.state_ = std::make_shared<Task::State>(host, std::move(routine));
    // Listed before it runs, so that StopAllOf finds it when called from the first step.
    Task::State::All().push_back(task.state_);
    task.state_->Run();
    return task;
}

void TaskScheduler::StopAllOf(const Component& host) {
    auto& tasks = Task::State::All();
    // Stopping runs destructors that may start tasks and so grow the list, hence the index.
    // Nothing is erased here, as a pass may be walking the list.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->BelongsTo(host)) tasks[i]->Stop();
    }
}

void TaskScheduler::Resume() {
    ResumeAll(false);
}

void TaskScheduler::ResumeAtEndOfFrame() {
    ResumeAll(true);
}

void TaskScheduler::ResumeAll(bool endOfFrame) {
    auto& tasks = Task::State::All();
    // Tasks started during the pass lie beyond the count; Start has already run them to their
    // first wait.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsDue(endOfFrame)) tasks[i]->Run();
    }
    std::erase_if(tasks, [](const auto& task) { return task->IsDone(); });
}

}  // namespace Engine
