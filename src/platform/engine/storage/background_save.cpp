/*
 * Passes writes to a worker thread through a slot for one job. Start fills the slot, Run empties
 * it and leaves an outcome for TakeFinished. One condition variable wakes both the worker and
 * Wait, so each tests its own condition.
 */
#include "platform/engine/storage/background_save.h"

namespace Engine {

BackgroundSave::~BackgroundSave() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundSave::Start(std::string path, KeyValues values) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Job{std::move(path), std::move(values)};
    }
    if (!thread_.joinable()) thread_ = std::thread(&BackgroundSave::Run, this);
    changed_.notify_all();
}

std::optional<BackgroundSave::Outcome> BackgroundSave::TakeFinished() {
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, std::nullopt);
}

void BackgroundSave::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void BackgroundSave::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        // A waiting job goes before a stop, so the join in the destructor lasts until the last
        // write is done.
        if (!waiting_) return;

        Job job = std::move(*std::exchange(waiting_, std::nullopt));
        // Set under the lock that emptied the slot; otherwise Wait could find both clear and
        // return before the write.
        writing_ = true;
        // Released while writing, so Start and TakeFinished need not wait for the disk.
        lock.unlock();
        std::error_code error;
        job.values.Save(job.path, &error);
        lock.lock();

        writing_ = false;
        finished_ = Outcome{std::move(job.values), error};
        changed_.notify_all();
    }
}

}  // namespace Engine
