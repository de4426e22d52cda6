#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/http/message.h"
#include "server/http/socket.h"

namespace Server {

/// A request that has arrived whole, with the connection that waits for its answer.
struct Job {
    Socket socket;
    HttpRequest request;
    bool headOnly = false;
};

/// Threads that answer whole requests, one at a time each, in the order of their arrival. Safe on any thread.
class WorkerPool {
public:
    /// At most `waitingLimit` jobs wait while every thread is busy.
    WorkerPool(size_t count, size_t waitingLimit, std::function<void(Job)> run);
    /// Waits for the jobs under way; those not yet begun are dropped, and their connections closed.
    ~WorkerPool();

    /// When as many jobs wait as they may, the one that has waited longest makes room and is given back, not to be run.
    std::optional<Job> Add(Job job);

private:
    void Work();

    const size_t waitingLimit_;
    const std::function<void(Job)> run_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Job> jobs_;  ///< Under the mutex, as is the count below.
    size_t idle_ = 0;       ///< Threads that wait for a job, or have been woken for one and not yet taken it.
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Server
