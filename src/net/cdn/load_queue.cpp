#include "net/cdn/load_queue.h"

#include "net/cdn/load_steps.h"
#include "net/cdn/www_handle.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn {

void WWWFile::Task::Add(Shared<Handle> handle, ORDER order) {
    if (order == ORDER::Foremost) {
        list_.push_back(std::move(handle));
    } else {
        list_.push_front(std::move(handle));
    }
    if (state_ != State::Sleep) return;

    state_ = State::Wait;
    // Without a host the loads stay queued, and the next one tries again.
    if (!CoroutineTaskManager::AddTask(Work(shared_from_this())) && state_ == State::Wait) state_ = State::Sleep;
}

void WWWFile::Task::Stop() {
    stopped_ = true;
    for (const Shared<Handle>& handle : std::exchange(list_, {})) handle->Cancel();
    if (const Shared<Handle> running = std::exchange(doWork_, nullptr)) running->Cancel();
}

Routine WWWFile::Task::Work(Shared<Task> self) {
    self->state_ = State::Run;

    while (!self->stopped_ && !self->list_.empty()) {
        self->doWork_ = std::move(self->list_.back());
        self->list_.pop_back();

        Routine load = LoadSteps::Run(self->doWork_);
        while (!self->stopped_ && load.Step()) co_yield load.TakeYield();
        self->doWork_ = nullptr;
    }
    self->state_ = State::Sleep;
}

}  // namespace Ext::Quelt3D::Cdn
