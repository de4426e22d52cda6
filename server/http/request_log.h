#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

struct LoggedRequest {
    std::string path;        ///< As in "/api/Account/login" or "/cdn/bundle/common.ver".
    std::string token;       ///< Empty when the request carried none.
    std::string parameters;  ///< The deciphered body of an API call, as it was written.
};

/// The requests that have arrived, answered or not, in order. Safe on any thread.
class RequestLog {
public:
    void Add(LoggedRequest request);
    void Clear();

    /// Those that `target` names, in the way of a fault's target; all of them by default.
    std::vector<LoggedRequest> Find(std::string_view target = "") const;
    int Count(std::string_view target = "") const;

private:
    mutable std::mutex mutex_;
    std::vector<LoggedRequest> requests_;
};

}  // namespace Server
