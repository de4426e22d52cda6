#pragma once

#include <functional>
#include <memory>

#include "server/http/message.h"

namespace Server {

/// Serves HTTP/1.1 on a loopback port, from construction to destruction: one request on each connection, which the
/// answer closes.
///
/// One thread reads every open connection without waiting on any, and hands a request to a worker only once it has
/// arrived whole; so a connection that stalls part of the way, or sends nothing, never holds a worker. A connection
/// quiet for a second is closed, with 408 if its request has begun, and when too many are open one that has had its
/// answer or that has stalled makes room for a new one. Only a few whole requests wait for a worker, and none is run
/// once its sender has left.
class Listener {
public:
    /// Runs on worker threads, several at a time. What it throws is answered with 500.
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
