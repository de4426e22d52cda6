#pragma once

#include "platform/runtime/routine.h"

namespace Engine {

class Component;

/// The handle of a routine that the frame loop steps (see Component::StartTask). Dropping it does not stop the task;
/// yielding it waits for the task's end. An exception is logged and ends only that task.
class Task {
public:
    Task() = default;
    Task(std::nullptr_t) {}

    /// Whether this is the handle of a task, running or not.
    explicit operator bool() const { return state_ != nullptr; }
    bool IsRunning() const;

    /// Ends the task where it waits. A task that stops itself runs on to its next wait.
    void Stop() const;

    operator Yield() const;
    bool operator==(const Task&) const = default;

private:
    friend class TaskScheduler;
    class State;

    std::shared_ptr<State> state_;
};

/// Steps the tasks, for Component and World.
class TaskScheduler {
public:
    static Task Start(Component& host, Routine routine);
    static void StopAllOf(const Component& host);

    /// Resumes the tasks whose wait is over, in the order they were started.
    static void Resume();
    static void ResumeAtEndOfFrame();

private:
    static void ResumeAll(bool endOfFrame);
};

}  // namespace Engine
