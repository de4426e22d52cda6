#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "native/zarn/options.h"
#include "native/zarn/target.h"
#include "native/zarn/transfer.h"
#include "native/zarn/zarn.h"

namespace zarn {

template <class Function>
struct Callback {
    Function function = nullptr;
    void* extra = nullptr;
};

/// What a caller sets up between runs. While a run lasts, only the targets' states change.
struct Setup {
    std::deque<Target> targets;
    Options pending, applied;
    Callback<zarn_head_callback> head;
    Callback<zarn_msg_callback> msg;
    Callback<zarn_native_msg_callback> nativeMsg;
    Callback<zarn_retry_callback> retry;
};

/// A batch of targets on one libcurl multi handle. Callbacks are made without the lock, so they may poll the task.
class Task {
public:
    Task(int id, int targetCapacity);
    ~Task();

    /// Calls `use(setup)` under the lock.
    auto Access(auto use) {
        const std::lock_guard lock(mutex_);
        return use(setup_);
    }

    /// As Access, but refused during a run.
    int Change(auto change) {
        const std::lock_guard lock(mutex_);
        return running_ ? ERROR_TASK_UNAVAILABLE : change(setup_);
    }

    std::int64_t Statistic(int command);
    int Execute();
    int Update(int mode);
    int Reset(bool removeTargets);
    void SetPaused(bool paused);
    void Stop();
    void WaitUntilIdle();

private:
    // These run on the thread that is inside Update.
    bool Advance();
    std::optional<int> TakeWaiting();
    void StartTransfer(int index);
    void CollectFinished();
    void PublishProgress();
    bool GrantRetry(int index, const Outcome& outcome);
    void Conclude(int index, const Outcome& outcome);
    void Notify(int index, int message) const;

    // These need the lock.
    void EndRun();
    std::int64_t Progress() const;
    int PopFinished();

    const int id_;
    void* const multi_;
    std::map<int, std::unique_ptr<Transfer>> transfers_;  ///< By target index; belongs to the updating thread.

    std::mutex mutex_;
    std::condition_variable becameIdle_;
    Setup setup_;
    std::deque<int> waiting_, finished_;
    int doneCount_ = 0;
    bool running_ = false, done_ = false, paused_ = false, updating_ = false, stopping_ = false;
};

}  // namespace zarn
