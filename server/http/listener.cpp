#include "server/http/listener.h"

#include <thread>

#include <httplib.h>

namespace Server {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
constexpr char TOKEN_HEADER[] = "X-Photon-AccessToken";
constexpr char CONTENT_TYPE[] = "application/octet-stream";
constexpr size_t MAX_BODY_SIZE = 64 * 1024;
/// Each connection holds a worker until it is answered, or until it sends nothing for READ_TIMEOUT_MS. Enough for the
/// game's own calls and downloads to be answered at once while a few other programs hold connections open.
constexpr size_t WORKER_COUNT = 32;
/// A client on loopback sends a request at once: one that stops part of the way is let go after this.
constexpr int READ_TIMEOUT_MS = 1000;

/// The library's own choice would let a second server share the port and take half of the requests.
void ReuseAddressOnly(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// The library listens with room for five connections that wait to be accepted, and the system drops those beyond it
/// for a second or more. Listening again only changes that room.
void WidenBacklog(int socket) {
    if (socket >= 0) listen(socket, SOMAXCONN);
}

/// Nothing when the body is too large or does not arrive whole.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return std::nullopt;

    std::string body;
    const bool whole = read([&](const char* data, size_t size) {
        body.append(data, size);
        return body.size() <= MAX_BODY_SIZE;
    });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

void Send(const HttpResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_header("Server", answer.serverName);
    if (!answer.cutShort) return response.set_content(answer.body, CONTENT_TYPE);

    const auto sendHalf = [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    };
    response.set_content_provider(answer.body.size(), CONTENT_TYPE, sendHalf);
}

}  // namespace

struct Listener::State {
    httplib::Server server;
    int socket = -1;
    int port = 0;
    std::thread thread;
};

Listener::Listener(int port, Handler handler) : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(WORKER_COUNT); };
    server.set_socket_options([state = state_.get()](int socket) {
        ReuseAddressOnly(socket);
        state->socket = socket;
    });
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(MAX_BODY_SIZE);
    server.set_read_timeout(READ_TIMEOUT_MS / 1000, READ_TIMEOUT_MS % 1000 * 1000);
    server.set_keep_alive_max_count(1);  // An idle connection would hold a worker, and hold up the game's exit.

    server.set_pre_routing_handler([handler](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        Send(handler({.path = request.path}), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Post(".{1,200}", [handler](const auto& request, auto& response, const httplib::ContentReader& read) {
        const auto body = ReadBody(request, read);
        if (!body) return Send({.status = 413}, response);
        Send(handler({true, request.path, request.get_header_value(TOKEN_HEADER), *body}), response);
    });

    if (port == 0)
        state_->port = server.bind_to_any_port(LOOPBACK);
    else if (server.bind_to_port(LOOPBACK, port))
        state_->port = port;
    if (state_->port <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    WidenBacklog(state_->socket);

    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // Until then it would miss a call to stop.
}

Listener::~Listener() {
    state_->server.stop();
    state_->thread.join();
}

int Listener::Port() const {
    return state_->port;
}

}  // namespace Server
