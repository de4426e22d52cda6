#include "server/http/listener.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "server/http/open_connections.h"
#include "server/http/reply.h"
#include "server/http/worker_pool.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Clock = OpenConnections::Clock;

/// Workers only ever hold a request that has arrived whole, for as long as its handler takes.
constexpr size_t WORKER_COUNT = 32;
/// A client on loopback sends a request at once: a connection that sends nothing for this long is closed, before its
/// request or after its answer.
constexpr auto IDLE_LIMIT = 1000ms;
/// An answer that the peer stops taking for this long is abandoned.
constexpr auto SEND_STALL_LIMIT = 1000ms;
/// When the process is out of descriptors and no connection can be closed to make room, accepting waits this long.
constexpr auto ACCEPT_PAUSE = 50ms;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

/// The most connections held open at once: a quarter of the process's descriptors, which the game needs for much else.
size_t ConnectionCap() {
    rlimit limit{};
    const rlim_t soft = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    return std::clamp<rlim_t>(soft / 4, 16, 4096);
}

Socket ListenOnLoopback(int port) {
    Socket listening(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Address reuse alone: port reuse would let a second server share the port and take half of the requests.
    const int on = 1;
    setsockopt(listening.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!listening || bind(listening.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening.Get(), SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    return listening;
}

int PortOf(const Socket& listening) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(listening.Get(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

}  // namespace

struct Listener::State {
    explicit State(Handler given, int port)
        : handler(std::move(given)), listening(ListenOnLoopback(port)), port(PortOf(listening)) {}

    void Run();
    void Accept(Clock::time_point now);
    void Read(OpenConnections::Entry entry, Clock::time_point now);
    void Refuse(OpenConnections::Connection& connection);
    void Answer(Job job);
    void Wake() const { eventfd_write(wake.Get(), 1); }

    const Handler handler;
    const Socket listening;
    const int port;
    const Socket wake{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    const size_t cap = ConnectionCap();
    std::atomic<bool> stopping = false;
    std::atomic<size_t> answering = 0;  ///< Connections that a worker holds.

    std::mutex answeredMutex;
    std::vector<Socket> answered;  ///< Under the mutex: handed back by the workers, to be read until they close.

    OpenConnections open{IDLE_LIMIT};  ///< The thread's own.
    Clock::time_point acceptPausedUntil;
    WorkerPool workers{WORKER_COUNT, [this](Job job) { Answer(std::move(job)); }};
    std::thread thread{&State::Run, this};
};

Listener::Listener(int port, Handler handler) : state_(std::make_unique<State>(std::move(handler), port)) {}

Listener::~Listener() {
    state_->stopping = true;
    state_->Wake();
    state_->thread.join();
}

int Listener::Port() const {
    return state_->port;
}

/// Never waits on one connection: it polls them all, and hands only a whole request to a worker.
void Listener::State::Run() {
    std::vector<pollfd> polled;
    std::vector<OpenConnections::Entry> entries;
    while (!stopping) {
        Clock::time_point now = Clock::now();
        {
            const std::lock_guard lock(answeredMutex);
            for (Socket& socket : answered) open.Add(std::move(socket), /*answered=*/true, now);
            answered.clear();
        }
        const auto untilIdle = open.CloseIdle(now);
        const bool accepting = now >= acceptPausedUntil;
        auto wait = untilIdle.value_or(Clock::duration::max());
        if (!accepting) wait = std::min(wait, acceptPausedUntil - now);

        polled.assign(
            {{.fd = wake.Get(), .events = POLLIN}, {.fd = accepting ? listening.Get() : -1, .events = POLLIN}});
        entries.clear();
        for (auto entry = open.All().begin(); entry != open.All().end(); ++entry) {
            polled.push_back({.fd = entry->socket.Get(), .events = POLLIN});
            entries.push_back(entry);
        }
        const int timeout = wait == Clock::duration::max()
                                ? -1
                                : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
        if (poll(polled.data(), polled.size(), timeout) <= 0) continue;

        now = Clock::now();
        if (polled[0].revents) {
            eventfd_t ignored;
            eventfd_read(wake.Get(), &ignored);
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            if (polled[i + 2].revents) Read(entries[i], now);
        }
        if (polled[1].revents) Accept(now);
    }
}

/// Takes every waiting connection. At the cap, or out of descriptors, the connection quiet for longest makes room:
/// a program that opens many and sends nothing can then never shut out the game's own call.
void Listener::State::Accept(Clock::time_point now) {
    for (;;) {
        const int accepted = accept4(listening.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted >= 0) {
            if (open.Size() + answering >= cap) open.CloseOldest();
            const int on = 1;
            setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            open.Add(Socket(accepted), /*answered=*/false, now);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            if (open.CloseOldest()) continue;
            acceptPausedUntil = now + ACCEPT_PAUSE;
        }
        return;
    }
}

void Listener::State::Read(OpenConnections::Entry entry, Clock::time_point now) {
    OpenConnections::Connection& connection = *entry;
    char block[16 * 1024];
    for (;;) {
        const ssize_t count = recv(connection.socket.Get(), block, sizeof block, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (count <= 0) return open.Close(entry);

        connection.lastHeard = now;
        if (connection.answered) continue;
        switch (connection.reader.Add({block, static_cast<size_t>(count)})) {
            using enum RequestReader::Progress;
            case Whole:
                ++answering;
                workers.Add(
                    {std::move(connection.socket), connection.reader.TakeRequest(), connection.reader.IsHead()});
                return open.Close(entry);
            case Refused: Refuse(connection); break;
            case Partial:
                if (connection.reader.AwaitsContinue() && !connection.continued) {
                    connection.continued = true;
                    SendAll(connection.socket.Get(), CONTINUE, 0ms);
                }
                break;
        }
    }
}

/// A refusal is short enough to fit at once in any socket's room.
void Listener::State::Refuse(OpenConnections::Connection& connection) {
    SendAll(connection.socket.Get(), FormatReply({.status = connection.reader.RefusalStatus()}), 0ms);
    shutdown(connection.socket.Get(), SHUT_WR);
    connection.answered = true;
}

void Listener::State::Answer(Job job) {
    HttpResponse response;
    try {
        response = handler(job.request);
    } catch (const std::exception&) {
        response = {.status = 500};
    }
    if (SendAll(job.socket.Get(), FormatReply(response, job.headOnly), SEND_STALL_LIMIT) && !stopping) {
        shutdown(job.socket.Get(), SHUT_WR);
        const std::lock_guard lock(answeredMutex);
        answered.push_back(std::move(job.socket));
    }
    --answering;
    Wake();
}

}  // namespace Server
