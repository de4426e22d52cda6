#pragma once

#include <chrono>
#include <list>
#include <optional>

#include "server/http/request_reader.h"
#include "server/http/socket.h"

namespace Server {

/// The connections that the listener's own thread holds: those whose request is still arriving, and those whose
/// answer has gone and that are read until the peer closes, so that it gets the whole answer before the close.
class OpenConnections {
public:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        Socket socket;
        Clock::time_point lastHeard;  ///< Its opening, or the last byte that it sent.
        RequestReader reader;
        bool answered = false;   ///< Only read until it closes.
        bool continued = false;  ///< It was told to send its body.
    };
    using Entry = std::list<Connection>::iterator;

    explicit OpenConnections(Clock::duration idleLimit) : idleLimit_(idleLimit) {}

    Entry Add(Socket socket, bool answered, Clock::time_point now);
    void Close(Entry entry) { connections_.erase(entry); }
    /// The one that has been quiet longest. False when none is open.
    bool CloseOldest();
    /// Those quiet for the idle limit or more. Returns how long until the next would be, if any is open.
    std::optional<Clock::duration> CloseIdle(Clock::time_point now);

    size_t Size() const { return connections_.size(); }
    std::list<Connection>& All() { return connections_; }

private:
    const Clock::duration idleLimit_;
    std::list<Connection> connections_;
};

}  // namespace Server
