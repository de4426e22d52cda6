/*
 * Polls a list of loads once a frame until all are over, then reports completion. Start launches
 * the routine Run, which calls Poll; Poll starts the loads that wait for it, removes those that
 * are over and reports progress. Being done means that count_ equals doneCount_, so whatever
 * changes the list has to keep these two in step.
 */
#include "net/cdn/www_file_waiter.h"

#include "net/cdn/www_handle.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;
using Ext::Async::CancellableSignal;

namespace Ext::Quelt3D::Cdn {
namespace {

/// Only a waiter that is done reports 1.
float Unfinished(float done, int count) {
    return done / static_cast<float>(count) * 0.99f;
}

/// A handle that shares another's load is over only once it has had its callback.
bool IsOver(const Shared<WWWFile::Handle>& handle) {
    return !handle->Valid() || (handle->Value()->Done() && !handle->IsWaitForAnother());
}

}  // namespace

void WWWFileWaiter::Add(Shared<WWWFile::Handle> handle) {
    if (!handle) return Log::Error("WWWFILE:WAIT_ERROR:RET_IS_NULL");

    waitList_.push_back(std::move(handle));
    if (updating_) {
        progress_ = Unfinished(static_cast<float>(doneCount_), ++count_);
    } else {
        count_ = static_cast<int>(waitList_.size());
    }
}

Task WWWFileWaiter::Start(Shared<CancellableSignal> signal) {
    if (updating_) return nullptr;

    // A routine suspended since before a Clear may wake to find updating_ true again; the new
    // number makes it leave instead of polling beside its successor.
    ++runs_;
    count_ = static_cast<int>(waitList_.size());
    doneCount_ = 0;
    if (waitList_.empty()) {
        progress_ = 1;
        onProgress_(1);
        onComplete_(*this);
        return nullptr;
    }

    progress_ = 0;
    updating_ = true;
    return CoroutineTaskManager::AddTask(Run(shared_from_this(), std::move(signal)));
}

void WWWFileWaiter::Cancel() {
    // The list is moved out first, because a cancel can call back into code that changes this
    // waiter.
    for (const auto& handle : std::exchange(waitList_, {})) handle->Cancel();
    Clear();
}

void WWWFileWaiter::Clear() {
    waitList_.clear();
    updating_ = false;
    count_ = doneCount_ = 0;
    progress_ = 1;
}

Routine WWWFileWaiter::Run(Shared<WWWFileWaiter> self, Shared<CancellableSignal> signal) {
    const int run = self->runs_;

    while (self->updating_) {
        if (!self->paused_) self->Poll();
        if (self->IsDone()) break;

        co_yield NextFrame{};
        if (self->runs_ != run) co_return;
        if (CancellableSignal::IsCancelled(signal)) {
            // Only the waiting ends: the list is kept and its loads go on.
            self->updating_ = false;
            co_return;
        }
    }
    if (!self->IsDone()) co_return;

    // Cleared before the callback, so that the callback may call Start again.
    self->updating_ = false;
    self->onComplete_(*self);
}

void WWWFileWaiter::StartWaitingLoads() {
    const auto waitsForStart = [](const auto& handle) { return handle->IsWaitForStart() && handle->Valid(); };

    // A start may call back, and the callback may change the list.
    for (auto next = std::ranges::find_if(waitList_, waitsForStart); next != waitList_.end();
         next = std::ranges::find_if(waitList_, waitsForStart)) {
        // The copy keeps the handle alive if its callback empties the list. Start clears the
        // handle's waiting flag before anything else, so the search comes to an end.
        Shared<WWWFile::Handle>(*next)->Start();
    }
}

void WWWFileWaiter::Poll() {
    StartWaitingLoads();
    doneCount_ += static_cast<int>(waitList_.remove_if(IsOver));

    auto done = static_cast<float>(doneCount_);
    for (const auto& handle : waitList_) {
        if (handle->Value()->IsUsingProgress()) done += handle->Value()->Progress();
    }
    // With four loads, one over and one reporting 0.5, this gives 1.5 / 4 * 0.99, about 0.37.
    // After a Clear both counts are 0, and IsDone avoids the division by zero.
    progress_ = IsDone() ? 1 : Unfinished(done, count_);
    onProgress_(progress_);
}

}  // namespace Ext::Quelt3D::Cdn
