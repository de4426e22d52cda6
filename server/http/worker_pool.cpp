/*
 * Hands jobs from Add to the threads through one queue under one mutex, and runs them outside it,
 * so that a slow answer holds up neither Add nor the other threads.
 */
#include "server/http/worker_pool.h"

namespace Server {

WorkerPool::WorkerPool(size_t count, size_t waitingLimit, std::function<void(Job)> run)
    : waitingLimit_(waitingLimit), run_(std::move(run)) {
    for (size_t i = 0; i < count; ++i) threads_.emplace_back(&WorkerPool::Work, this);
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    arrived_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::optional<Job> WorkerPool::Add(Job job) {
    std::optional<Job> pushedOut;
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return std::nullopt;
        // Idle threads count as room, since each will take a job: with 2 idle and a limit of 3, a
        // sixth job in the queue pushes out the first.
        if (jobs_.size() >= idle_ + waitingLimit_) {
            pushedOut = std::move(jobs_.front());
            jobs_.pop_front();
        }
        jobs_.push_back(std::move(job));
    }
    arrived_.notify_one();
    return pushedOut;
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        ++idle_;
        arrived_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        run_(std::move(job));
    }
}

}  // namespace Server
