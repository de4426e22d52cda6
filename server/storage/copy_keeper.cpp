/*
 * Runs a worker thread that turns counted change requests into copies. Request raises a counter;
 * the worker waits in AwaitChanges, notes the count, and copies with the mutex released, so that
 * requests are still counted meanwhile. The one mutex guards the counters and the hold flags,
 * changed_ wakes the worker, and settled_ wakes those who wait for it.
 */
#include "server/storage/copy_keeper.h"

#include <chrono>

#include <fmt/core.h>

#include "server/storage/database.h"
#include "server/storage/good_copies.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A copy waits for this long without a change...
constexpr auto QUIET = 100ms;
/// ...but no longer than this after the first change that it covers.
constexpr auto LATEST = 1s;

}  // namespace

CopyKeeper::CopyKeeper(std::filesystem::path file, GoodCopies::Run& run)
    : file_(std::move(file)), run_(run), worker_([this](const std::stop_token& stop) { Run(stop); }) {}

CopyKeeper::~CopyKeeper() {
    worker_.request_stop();
    worker_.join();
}

void CopyKeeper::Request() {
    {
        const std::lock_guard lock(mutex_);
        ++asked_;
    }
    changed_.notify_all();
}

void CopyKeeper::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (AwaitChanges(lock, stop)) {
        // Noted before the copy starts, so that a request during it calls for another: with asked_
        // at 5 here and 7 afterwards, done_ becomes 5 and the loop goes round again.
        const uint64_t covered = asked_;
        lock.unlock();
        Copy(stop);
        lock.lock();
        // Moves on even when the copy failed, so that Settle does not hang; the next attempt comes
        // with the next request.
        done_ = covered;
        settled_.notify_all();
    }
    // Whatever was still asked for is the last copy's, which the owner makes.
    done_ = asked_;
    settled_.notify_all();
}

bool CopyKeeper::AwaitChanges(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    if (!changed_.wait(lock, stop, [this] { return asked_ > done_; })) return false;

    const Clock::time_point latest = Clock::now() + LATEST;
    // Each change restarts the 100 ms wait, but not beyond `latest`: changes every 50 ms put the
    // copy off for one second and no longer.
    for (uint64_t seen = asked_; Clock::now() < latest; seen = asked_) {
        const auto until = std::min(Clock::now() + QUIET, latest);
        if (!changed_.wait_until(lock, stop, until, [&] { return asked_ != seen; })) break;
    }
    return !stop.stop_requested();
}

void CopyKeeper::Copy(const std::stop_token& stop) {
    try {
        // In SQLite a plain BEGIN takes no snapshot yet; the SELECT behind it is the first read,
        // and fixes what the copy sees.
        Database source = Database::ReadOnly(file_);
        // One snapshot for the whole copy: writers go on meanwhile, and the copy never starts over.
        source.RunScript("BEGIN; SELECT COUNT(*) FROM sqlite_master");
        PassHold(stop);
        const bool made = GoodCopies::Make(source, file_, run_);
        source.RunScript("COMMIT");
        if (!made) return;
    } catch (const std::exception& error) {
        fmt::print(stderr, "SERVER:COPY_FAILED:{}, {}\n", file_.string(), error.what());
        return;
    }
    const std::lock_guard lock(mutex_);
    ++made_;
}

void CopyKeeper::PassHold(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!holding_) return;
    held_ = true;
    settled_.notify_all();
    // A stop ends this wait too, or the destructor would join forever on a hold that nobody
    // releases.
    changed_.wait(lock, stop, [this] { return !holding_; });
    held_ = false;
}

void CopyKeeper::Settle() {
    std::unique_lock lock(mutex_);
    const uint64_t target = asked_;
    settled_.wait(lock, [&] { return done_ >= target; });
}

int64_t CopyKeeper::Made() {
    const std::lock_guard lock(mutex_);
    return made_;
}

void CopyKeeper::Hold() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
}

void CopyKeeper::AwaitHeld() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return held_; });
}

void CopyKeeper::Release() {
    {
        const std::lock_guard lock(mutex_);
        holding_ = false;
    }
    changed_.notify_all();
}

}  // namespace Server
