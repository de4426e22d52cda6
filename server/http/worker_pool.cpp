#include "server/http/worker_pool.h"

namespace Server {

WorkerPool::WorkerPool(size_t count, std::function<void(Job)> run) : run_(std::move(run)) {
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

void WorkerPool::Add(Job job) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    arrived_.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        run_(std::move(job));
    }
}

}  // namespace Server
