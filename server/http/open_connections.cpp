#include "server/http/open_connections.h"

#include <algorithm>

namespace Server {

OpenConnections::Entry OpenConnections::Add(Socket socket, bool answered, Clock::time_point now) {
    connections_.push_back({.socket = std::move(socket), .lastHeard = now, .answered = answered});
    return std::prev(connections_.end());
}

bool OpenConnections::CloseOldest() {
    if (connections_.empty()) return false;
    connections_.erase(std::ranges::min_element(connections_, {}, &Connection::lastHeard));
    return true;
}

std::optional<OpenConnections::Clock::duration> OpenConnections::CloseIdle(Clock::time_point now) {
    std::erase_if(connections_, [&](const Connection& connection) { return now - connection.lastHeard >= idleLimit_; });
    if (connections_.empty()) return std::nullopt;
    const auto oldest = std::ranges::min_element(connections_, {}, &Connection::lastHeard)->lastHeard;
    return oldest + idleLimit_ - now;
}

}  // namespace Server
