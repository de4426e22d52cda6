/*
 * Downloads a task's targets side by side on one curl multi handle. Execute only queues their
 * indexes; the work happens in Update, whose Advance moves the open transfers, collects finished
 * ones and starts waiting ones until all targets are concluded or Stop is called. `mutex_` guards
 * the state that other threads ask about and is released around listeners, which may call back
 * into the task. A finished run needs Reset before the next Execute.
 */
#include "native/zarn/task.h"

#include <algorithm>

#include <curl/curl.h>

#include "native/zarn/diagnostics.h"

namespace zarn {

Task::Task(int id, int targetCapacity) : id_(id), multi_(curl_multi_init()) {
    setup_.pending.integers[OPTI_TARGET_POOL_SIZE] = targetCapacity;
    setup_.applied = setup_.pending;
}

Task::~Task() {
    // The transfers go before the multi handle they run on, as libcurl asks.
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

std::int64_t Task::Statistic(int command) {
    const std::lock_guard lock(mutex_);
    switch (command) {
        case TASK_STATI_OPENED: return 1;
        case TASK_STATI_IDLE: return !running_;
        case TASK_STATI_RUNNING: return running_;
        case TASK_STATI_DONE: return done_;
        case TASK_STATI_PAUSED: return paused_;
        case TASK_STATI_MULTIPLEXED: return setup_.applied[OPTI_MULTIPLEX] != 0;
        case TASK_STATI_UPDATING: return updating_;
        case TASK_STATI_TARGET_COUNT: return std::ssize(setup_.targets);
        case TASK_STATI_DONE_COUNT: return doneCount_;
        case TASK_STATI_DOWNLOAD_COUNT:
            return std::ranges::count_if(setup_.targets, [](const Target& target) { return target.state.running; });
        case TASK_STATI_PROGRESS_VALUE: return Progress();
        // Unlike the other queries this one changes the task: an index is handed out once.
        case TASK_STATI_POP_DONE: return PopFinished();
        case TASK_STATI_UNIQUE_KEY: return id_;
        default: return Fail(ERROR_SYSTEM_UNKNOWN_COMMAND);
    }
}

// The mean over all targets, rounded down: 10000, 0 and 0 give 3333. Like PopFinished, it relies
// on the caller holding `mutex_`.
std::int64_t Task::Progress() const {
    std::int64_t sum = 0;
    for (const Target& target : setup_.targets) sum += target.state.progress;
    return setup_.targets.empty() ? 0 : sum / std::ssize(setup_.targets);
}

int Task::PopFinished() {
    if (finished_.empty()) return ERROR_TASK_EMPTY_QUEUE;
    const int index = finished_.front();
    finished_.pop_front();
    return index;
}

int Task::Execute() {
    const std::lock_guard lock(mutex_);
    if (running_ || done_) return ERROR_TASK_UNAVAILABLE;
    if (setup_.targets.empty()) return ERROR_TASK_EMPTY;

    curl_multi_setopt(multi_, CURLMOPT_PIPELINING,
                      setup_.applied[OPTI_MULTIPLEX] ? CURLPIPE_MULTIPLEX : CURLPIPE_NOTHING);
    for (int index = 0; index < std::ssize(setup_.targets); ++index) waiting_.push_back(index);
    running_ = true;
    return OK;
}

int Task::Reset(bool removeTargets) {
    const std::lock_guard lock(mutex_);
    if (running_) return ERROR_TASK_UNAVAILABLE;

    if (removeTargets) setup_.targets.clear();
    // Addresses, files and streams stay, so the same targets can run again.
    for (Target& target : setup_.targets) target.state = {};
    finished_.clear();
    doneCount_ = 0;
    done_ = false;
    return OK;
}

// Holds back waiting targets only; open transfers go on. The wakeup cuts short a poll in Update,
// so that the change is noticed at once.
void Task::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
    curl_multi_wakeup(multi_);
}

void Task::Stop() {
    const std::lock_guard lock(mutex_);
    if (!running_) return;

    // Update uses `transfers_` without the lock, so while it runs it is only told to stop and ends
    // the run itself. Otherwise the run ends here.
    stopping_ = true;
    if (updating_)
        curl_multi_wakeup(multi_);
    else
        EndRun();
}

void Task::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    becameIdle_.wait(lock, [this] { return !running_; });
}

// Needs `mutex_` held. Targets without a result become cancelled, while finished ones keep theirs.
void Task::EndRun() {
    transfers_.clear();
    waiting_.clear();
    for (Target& target : setup_.targets) {
        target.state.running = false;
        if (!target.state.IsDone()) target.state.outcome.result = RESULT_CANCELLED;
    }
    running_ = stopping_ = paused_ = false;
    done_ = true;
    becameIdle_.notify_all();
}

int Task::Update(int mode) {
    if (mode < UPDATE_BLOCK || mode > UPDATE_NO_BLOCK) return ERROR_SYSTEM_UNKNOWN_COMMAND;
    {
        const std::lock_guard lock(mutex_);
        if (!running_) return OK;
        // Turns away a second thread, or a listener calling from inside Update, so that one caller
        // at a time drives the multi handle.
        if (std::exchange(updating_, true)) return ERROR_TASK_UNAVAILABLE;
    }

    constexpr int longestWaitMs = 250;
    bool more = Advance();
    // UPDATE_NO_BLOCK advances once, UPDATE_ONCE_BLOCK waits at most once and advances again, and
    // UPDATE_BLOCK goes on until the run is over.
    while (more && mode != UPDATE_NO_BLOCK) {
        curl_multi_poll(multi_, nullptr, 0, longestWaitMs, nullptr);
        more = Advance();
        if (mode == UPDATE_ONCE_BLOCK) break;
    }
    // Sent without the lock and before EndRun, so the listener still finds the task running.
    if (!more) Notify(INVALID, MSG_ENDED);

    const std::lock_guard lock(mutex_);
    // Stop may have come after the last Advance and left the ending to this thread. Clearing
    // `updating_` under the same lock keeps Stop from seeing a state in between.
    if (!more || stopping_) EndRun();
    updating_ = false;
    return OK;
}

/// Does what can be done without waiting. False when the run is over.
bool Task::Advance() {
    // Curl's count is not used, since waiting targets have no handle yet; `doneCount_` decides
    // when the run is over.
    int open = 0;
    curl_multi_perform(multi_, &open);
    PublishProgress();
    // Comes before the start of new transfers, so that places freed now are filled in the same
    // pass.
    CollectFinished();
    while (const auto index = TakeWaiting()) StartTransfer(*index);

    const std::lock_guard lock(mutex_);
    return !stopping_ && doneCount_ < std::ssize(setup_.targets);
}

std::optional<int> Task::TakeWaiting() {
    const std::lock_guard lock(mutex_);
    // A limit below 1 counts as 1, or nothing would ever start.
    const bool hasRoom = std::ssize(transfers_) < std::max(setup_.applied[OPTI_MAX_CONNECTION], 1L);
    if (waiting_.empty() || !hasRoom || paused_ || stopping_) return std::nullopt;

    const int index = waiting_.front();
    waiting_.pop_front();
    setup_.targets[index].state.running = true;
    ++setup_.targets[index].state.tries;
    return index;
}

void Task::StartTransfer(int index) {
    const auto acceptsHeader = [this, index](const std::string& block) {
        // Without a check every header block passes; a check refuses one by returning 0.
        const auto [check, extra] = setup_.head;
        return !check || check(id_, index, block.data(), static_cast<int>(block.size()), extra) != 0;
    };
    auto transfer = std::make_unique<Transfer>(setup_.targets[index], setup_.applied, acceptsHeader);

    Notify(index, MSG_STARTED);
    // A transfer that cannot start is concluded at once, with no retry and no MSG_STOPPED.
    if (const int error = transfer->Start(multi_); error < 0)
        Conclude(index, {.result = RESULT_FAILED, .detail = error});
    else
        transfers_[index] = std::move(transfer);
}

void Task::PublishProgress() {
    const std::lock_guard lock(mutex_);
    for (const auto& [index, transfer] : transfers_) {
        TargetState& state = setup_.targets[index].state;
        // The larger of the two keeps progress within its maximum: 1000 of 4000 bytes give 2500,
        // and 5000 where 4000 were expected give 10000.
        state.expectedLength = std::max(transfer->ExpectedBytes(), transfer->ReceivedBytes());
        if (setup_.applied[OPTI_PROGRESS] && transfer->ExpectedBytes() > 0)
            state.progress = static_cast<int>(transfer->ReceivedBytes() * maxProgress / state.expectedLength);
    }
}

void Task::CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        const auto entry = std::ranges::find_if(
            transfers_, [&](const auto& each) { return each.second->Handle() == message->easy_handle; });
        const int index = entry->first;
        // Copied before Finish and the erase, since curl's message need not outlive the removal of
        // its handle.
        const int code = message->data.result;
        const Outcome outcome = entry->second->Finish(code);
        transfers_.erase(entry);

        if (const auto [listen, extra] = setup_.nativeMsg; listen) listen(id_, index, code, extra);
        Notify(index, MSG_STOPPED);
        if (!GrantRetry(index, outcome)) Conclude(index, outcome);
    }
}

/// Counts a failed attempt, and queues the target again when it has retries left.
bool Task::GrantRetry(int index, const Outcome& outcome) {
    if (outcome.result == RESULT_SUCCEED) return false;

    const Options& options = setup_.applied;
    TargetState& state = setup_.targets[index].state;
    // Timeouts and other failures have separate allowances. With a limit of 2 the counts 1 and 2
    // pass and 3 does not, which makes three attempts.
    const bool withinKind = Access([&](Setup&) {
        return outcome.result == RESULT_TIMEDOUT ? ++state.timeouts <= options[OPTI_TIMEOUT_RETRY]
                                                 : ++state.failures <= options[OPTI_FAILURE_RETRY];
    });
    // `tries` includes the attempt that just failed, so a bound of 3 allows a fourth attempt at
    // most.
    const bool withinTotal = options[OPTI_TOTAL_RETRY] == 0 || state.tries <= options[OPTI_TOTAL_RETRY];
    if (!outcome.mayPassNextTime || !withinKind || !withinTotal) return false;
    // Asked last, so the callback can refuse a retry but not grant one beyond the limits.
    if (const auto [allow, extra] = setup_.retry; allow && !allow(id_, index, outcome.result, extra)) return false;

    const std::lock_guard lock(mutex_);
    state.running = false;
    // Goes to the back, behind targets that have not had their turn.
    waiting_.push_back(index);
    return true;
}

void Task::Conclude(int index, const Outcome& outcome) {
    Target& target = setup_.targets[index];
    if (outcome.detail < 0) Fail(outcome.detail, outcome.httpStatus);
    Log(outcome.result == RESULT_SUCCEED ? LOGLEVEL_DEBUG : LOGLEVEL_WARNING,
        target.uri + ": result " + std::to_string(outcome.result) + ", detail " + std::to_string(outcome.detail));
    {
        const std::lock_guard lock(mutex_);
        target.state.outcome = outcome;
        target.state.running = false;
        // Failed targets count as complete too, so the task's progress can reach its maximum.
        target.state.progress = maxProgress;
    }

    // The listener can already read the outcome, but `doneCount_` does not include this target
    // yet.
    Notify(index, MSG_CLOSED);

    const std::lock_guard lock(mutex_);
    ++doneCount_;
    if (setup_.applied[OPTI_TRACKING]) finished_.push_back(index);
    if (setup_.applied[OPTI_AUTO_PAUSE]) paused_ = true;
}

// Call it without `mutex_`, since the listener may ask the task for something that locks it.
void Task::Notify(int index, int message) const {
    if (const auto [listen, extra] = setup_.msg; listen) listen(id_, index, message, extra);
}

}  // namespace zarn
