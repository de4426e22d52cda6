/*
 * Keeps the requests in a list behind a mutex and looks them up by the same matching rule as the
 * faults.
 */
#include "server/http/request_log.h"

#include "server/http/faults.h"

namespace Server {

void RequestLog::Add(LoggedRequest request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

void RequestLog::Clear() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

std::vector<LoggedRequest> RequestLog::Find(std::string_view target) const {
    const std::lock_guard lock(mutex_);
    std::vector<LoggedRequest> found;
    // The default empty target matches every path, since any text ends with the empty one.
    for (const LoggedRequest& request : requests_)
        if (Names(target, request.path)) found.push_back(request);
    return found;
}

// Find takes the lock, so locking here too would deadlock.
int RequestLog::Count(std::string_view target) const {
    return static_cast<int>(Find(target).size());
}

}  // namespace Server
