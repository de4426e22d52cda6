#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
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
    WorkerPool(size_t count, std::function<void(Job)> run);
    /// Waits for the jobs under way; those not yet begun are dropped, and their connections closed.
    ~WorkerPool();

    void Add(Job job);

private:
    void Work();

    const std::function<void(Job)> run_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Job> jobs_;  ///< Under the mutex.
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Server
