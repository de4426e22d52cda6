/*
 * Builds the bytes of an answer and writes them to a socket that does not block, using poll to
 * wait for room or to look for a closed peer.
 */
#include "server/http/reply.h"

#include <cerrno>

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>

namespace Server {
namespace {

constexpr std::string_view CONTENT_TYPE = "application/octet-stream";

std::string_view Reason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return status < 400 ? "OK" : "Error";
    }
}

}  // namespace

std::string FormatReply(const HttpResponse& response, bool headOnly) {
    // The length is that of the whole body, even when only the headers or half of the body follow.
    std::string reply = fmt::format(
        "HTTP/1.1 {} {}\r\nServer: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
        response.status, Reason(response.status), response.serverName, CONTENT_TYPE, response.body.size());
    if (headOnly) return reply;
    const std::string_view body = response.body;
    // A body of 5 bytes is cut to 2, so the peer still expects 3 when the connection closes.
    return reply.append(response.cutShort ? body.substr(0, body.size() / 2) : body);
}

bool SendAll(int socket, std::string_view bytes, std::chrono::milliseconds stallLimit) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which by
        // default ends the process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;

        // The limit starts afresh at each wait, so a slow peer that keeps taking bytes is not
        // given up. With a limit of 0 a full socket fails at once, perhaps after part was sent.
        pollfd writable{.fd = socket, .events = POLLOUT};
        if (poll(&writable, 1, static_cast<int>(stallLimit.count())) <= 0) return false;
    }
    return true;
}

bool PeerHasLeft(int socket) {
    pollfd peer{.fd = socket, .events = POLLRDHUP};
    return poll(&peer, 1, 0) > 0 && (peer.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

}  // namespace Server
