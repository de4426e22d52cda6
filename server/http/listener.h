#pragma once

#include <functional>
#include <memory>

#include "server/http/message.h"

namespace Server {

/// Serves HTTP on a loopback port, from construction to destruction.
class Listener {
public:
    /// Runs on worker threads, several at a time.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    Listener(int port, Handler handler);
    ~Listener();

    int Port() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Server
