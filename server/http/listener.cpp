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
using Stage = OpenConnections::Stage;

/// Workers only ever hold a request that has arrived whole, for as long as its handler takes.
constexpr size_t WORKER_COUNT = 32;
/// Whole requests that wait for a worker, at most; with more, the one that has waited longest is answered 503. The
/// game's state takes one request at a time, so a call waits for every one before it: after a burst of another
/// program's requests, for those under way and these few.
constexpr size_t WAITING_LIMIT = 8;
/// The most that one connection sends in a round that is read, so that one that keeps sending never holds up the rest.
constexpr size_t READ_SIZE = 64 * 1024;
/// What a connection may send after its answer or its refusal, such as the rest of a refused body, before it is
/// closed: one request is answered on each connection, and the game's client sends nothing more.
constexpr size_t AFTER_ANSWER_LIMIT = 2 * READ_SIZE;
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
    void HandOver(OpenConnections::Entry entry);
    void Refuse(OpenConnections::Entry entry, Clock::time_point now);
    void TurnAway(Job job);
    void Answer(Job job);
    void Wake() const { eventfd_write(wake.Get(), 1); }

    const Handler handler;
    const Socket listening;
    const int port;
    const Socket wake{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
    const size_t cap = ConnectionCap();
    /// Connections accepted in a round at most: fewer than the cap, so that those accepted in one round are read in the
    /// next before the ones after them can push them out.
    const size_t acceptsPerRound = cap / 2;
    std::atomic<bool> stopping = false;
    std::atomic<size_t> answering = 0;  ///< Connections that a worker holds.

    std::mutex answeredMutex;
    std::vector<Socket> answered;  ///< Under the mutex: handed back by the workers, to be read until they close.

    OpenConnections open{IDLE_LIMIT};  ///< The thread's own, as are the two below.
    Clock::time_point acceptPausedUntil;
    std::vector<char> block = std::vector<char>(READ_SIZE);
    WorkerPool workers{WORKER_COUNT, WAITING_LIMIT, [this](Job job) { Answer(std::move(job)); }};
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

/// Never waits on one connection: it polls them all, reads a bounded amount of each in a round, and hands only a whole
/// request to a worker.
void Listener::State::Run() {
    std::vector<pollfd> polled;
    std::vector<OpenConnections::Entry> entries;
    while (!stopping) {
        Clock::time_point now = Clock::now();
        {
            const std::lock_guard lock(answeredMutex);
            for (Socket& socket : answered) open.Add(std::move(socket), Stage::Answered, now);
            answered.clear();
        }
        const auto untilIdle = open.CloseIdle(now);
        const bool accepting = now >= acceptPausedUntil;
        auto wait = untilIdle.value_or(Clock::duration::max());
        if (!accepting) wait = std::min(wait, acceptPausedUntil - now);

        polled.assign(
            {{.fd = wake.Get(), .events = POLLIN}, {.fd = accepting ? listening.Get() : -1, .events = POLLIN}});
        entries.clear();
        open.Collect(entries);
        for (const OpenConnections::Entry entry : entries)
            polled.push_back({.fd = entry->socket.Get(), .events = POLLIN});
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

/// Takes the waiting connections, and reads at once what each has sent. At the cap, or out of descriptors, one that
/// is open makes room, as OpenConnections::MakeRoom chooses: a program that opens many and keeps them quiet, stalled
/// or reconnecting can then never shut out the game's own call.
void Listener::State::Accept(Clock::time_point now) {
    for (size_t accepts = 0; accepts < acceptsPerRound;) {
        const int accepted = accept4(listening.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted >= 0) {
            ++accepts;
            if (open.Size() + answering >= cap) open.MakeRoom();
            Read(open.Add(Socket(accepted), Stage::Silent, now), now);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            if (open.MakeRoom()) continue;
            acceptPausedUntil = now + ACCEPT_PAUSE;
        }
        return;
    }
}

/// Reads what the connection has sent, up to READ_SIZE, and hands the request on once it is whole.
void Listener::State::Read(OpenConnections::Entry entry, Clock::time_point now) {
    OpenConnections::Connection& connection = *entry;
    ssize_t count = 0;
    do count = recv(connection.socket.Get(), block.data(), block.size(), 0);
    while (count < 0 && errno == EINTR);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (count <= 0) return open.Close(entry);

    open.Heard(entry, static_cast<size_t>(count), now);
    if (connection.stage == Stage::Answered) {
        if (connection.heard > AFTER_ANSWER_LIMIT) open.Close(entry);
        return;
    }
    switch (connection.reader.Add({block.data(), static_cast<size_t>(count)})) {
        using enum RequestReader::Progress;
        case Whole: return HandOver(entry);
        case Refused: return Refuse(entry, now);
        case Partial:
            if (connection.reader.AwaitsContinue() && !connection.continued) {
                connection.continued = true;
                SendAll(connection.socket.Get(), CONTINUE, 0ms);
            }
            return;
    }
}

void Listener::State::HandOver(OpenConnections::Entry entry) {
    ++answering;
    std::optional<Job> pushedOut =
        workers.Add({std::move(entry->socket), entry->reader.TakeRequest(), entry->reader.IsHead()});
    open.Close(entry);
    if (pushedOut) TurnAway(std::move(*pushedOut));
}

/// A refusal is short enough to fit at once in any socket's room.
void Listener::State::Refuse(OpenConnections::Entry entry, Clock::time_point now) {
    SendAll(entry->socket.Get(), FormatReply({.status = entry->reader.RefusalStatus()}), 0ms);
    shutdown(entry->socket.Get(), SHUT_WR);
    open.Answered(entry, now);
}

/// A request that made room for a newer one among those that wait is answered 503 and closed.
void Listener::State::TurnAway(Job job) {
    --answering;
    SendAll(job.socket.Get(), FormatReply({.status = 503}), 0ms);
}

/// A request whose sender has left before a worker could take it is not run: nobody would learn whether it took
/// effect, and a client that asks again after a lost answer must not find it done twice.
void Listener::State::Answer(Job job) {
    if (!PeerHasLeft(job.socket.Get())) {
        const int on = 1;  // An answer in several segments goes out whole at once.
        setsockopt(job.socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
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
    }
    --answering;
    Wake();
}

}  // namespace Server
