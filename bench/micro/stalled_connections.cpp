// How long the game's call to its own server takes while other programs on the machine load its listener: connections
// that stop in their headers and send nothing more, connections that keep reconnecting at the cap, connections that
// keep sending after their answer, a burst of whole requests, and requests that the listener must answer itself.
//
//     build/release/velmarto-microbench --benchmark_filter=GameCall
//
// Beside the mean, `slowest_ms` is the slowest of the game's calls and `failed` how many got no 200; `due` is the
// share of the odd requests that got the answer due to them.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/local_server.h"
#include "server/protocol/crypto.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

sockaddr_in Loopback(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// A connection that does not wait for its handshake; -1 when the process has no descriptor left.
int ConnectWithoutWaiting(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const sockaddr_in address = Loopback(port);
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

/// A loopback connection to the port; closed with the object. Reading it gives up after twenty seconds of silence.
class Connection {
public:
    explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address = Loopback(port);
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const timeval sendPatience{.tv_sec = 1};
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &sendPatience, sizeof sendPatience);
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket_); }

    bool Send(std::string_view bytes) const {
        return connected_ &&
               send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// Everything until the server closes the connection, breaks it, or keeps silent for twenty seconds.
    std::string ReadToEnd() const {
        std::string bytes;
        char block[4096];
        for (ssize_t count; connected_ && (count = recv(socket_, block, sizeof block, 0)) > 0;)
            bytes.append(block, count);
        return bytes;
    }

private:
    int socket_;
    bool connected_ = false;
};

/// The start of a request's headers, and then nothing.
constexpr std::string_view STALLED_START = "POST /api/Platform/getTimestamp HTTP/1.1\r\nHost: 127.0";

/// A call without parameters, as the game's web layer sends it: the headers and the body at once, with lines ended as
/// given.
std::string Call(std::string_view route, std::string_view lineEnd = "\r\n") {
    const std::string body = Server::Envelope("velmarto-dev-key").Seal("[]");
    std::string call = fmt::format("POST /api/{} HTTP/1.1", route);
    call.append(lineEnd);
    for (const std::string_view line : {"Host: 127.0.0.1", "Accept: */*", "Content-Type: application/octet-stream"})
        call.append(line).append(lineEnd);
    return call.append("Content-Length: " + std::to_string(body.size())).append(lineEnd).append(lineEnd) + body;
}

/// The game's call to its own server on a connection of its own.
std::string GameCall(std::string_view lineEnd = "\r\n") {
    return Call("Platform/getTimestamp", lineEnd);
}

/// Times the game's calls, each on a connection of its own, and keeps the slowest and those that got no 200.
class GameCalls {
public:
    explicit GameCalls(int port) : port_(port) {}

    void TimeOne(benchmark::State& state) {
        const auto start = Clock::now();
        const Connection game(port_);
        const bool answered = game.Send(call_) && game.ReadToEnd().starts_with("HTTP/1.1 200");
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest_ = std::max(slowest_, seconds);
        failed_ += !answered;
    }

    /// Until a call is answered at once: the server has done with the load of the last round.
    void Settle() const {
        for (const auto end = Clock::now() + 60s; Clock::now() < end;) {
            const auto start = Clock::now();
            const Connection game(port_);
            if (game.Send(call_) && game.ReadToEnd().starts_with("HTTP/1.1 200") && Clock::now() - start < 10ms) return;
            std::this_thread::sleep_for(10ms);
        }
    }

    void Report(benchmark::State& state) const {
        state.counters["slowest_ms"] = slowest_ * 1000;
        state.counters["failed"] = failed_;
    }

private:
    const int port_;
    const std::string call_ = GameCall();
    double slowest_ = 0;
    int failed_ = 0;
};

/// Every case here times the game's calls itself, and in milliseconds.
void TimedByHand(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// The latency of one game call for each number of stalled connections, opened afresh before each call, as a program
/// that keeps them open would have them.
void GameCallWhileStalled(benchmark::State& state) {
    Server::LocalServer server({});
    GameCalls calls(server.Port());
    const auto stalledCount = static_cast<int>(state.range(0));

    for (auto _ : state) {
        std::list<Connection> stalled;
        for (int i = 0; i < stalledCount; ++i) stalled.emplace_back(server.Port()).Send(STALLED_START);
        std::this_thread::sleep_for(20ms);  // Until the server has taken them in.
        calls.TimeOne(state);
    }
    calls.Report(state);
}

BENCHMARK(GameCallWhileStalled)
    ->ArgName("stalled")
    ->Arg(0)
    ->Arg(8)
    ->Arg(32)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(8)
    ->Apply(TimedByHand);

/// The process's limit of open files, lowered for as long as the object lives. 0 keeps it as it is.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t descriptors) {
        getrlimit(RLIMIT_NOFILE, &usual_);
        rlimit lowered = usual_;
        if (descriptors) lowered.rlim_cur = std::min(descriptors, usual_.rlim_max);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    DescriptorLimit(const DescriptorLimit&) = delete;
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &usual_); }

private:
    rlimit usual_{};
};

/// Threads that hold connections to the port and keep replacing each with a new one, as a program that keeps
/// reconnecting does: half of them send the start of their headers, the others nothing.
class Churners {
public:
    static constexpr int THREADS = 2;

    Churners(int port, int count) {
        for (int i = 0; i < THREADS; ++i) threads_.emplace_back([this, port, count] { Churn(port, count / THREADS); });
    }
    Churners(const Churners&) = delete;
    ~Churners() {
        stopping_ = true;
        for (std::thread& thread : threads_) thread.join();
    }

private:
    void Churn(int port, int count) const {
        std::vector<int> held(count, -1);
        for (size_t i = 0; !stopping_; i = (i + 1) % held.size()) {
            if (held[i] >= 0) close(held[i]);
            held[i] = ConnectWithoutWaiting(port);
            if (held[i] >= 0 && i % 2) send(held[i], STALLED_START.data(), STALLED_START.size(), MSG_NOSIGNAL);
        }
        for (const int socket : held) close(socket);
    }

    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> threads_;
};

/// Times the game's calls to a server of its own, 10 ms apart, while `count` connections of a `Load` run against it,
/// from `takingHold` after they start until they are stopped.
template <typename Load>
void TimeCallsDuring(benchmark::State& state, int count, std::chrono::milliseconds takingHold) {
    Server::LocalServer server({});
    GameCalls calls(server.Port());
    {
        const Load load(server.Port(), count);
        std::this_thread::sleep_for(takingHold);
        for (auto _ : state) {
            calls.TimeOne(state);
            std::this_thread::sleep_for(10ms);
        }
    }
    calls.Report(state);
}

/// The game's calls while another program keeps reconnecting, with the process's usual limit of open files or a
/// lowered one (and so a lower cap on the connections that the server keeps open).
void GameCallWhileChurning(benchmark::State& state) {
    const DescriptorLimit limit(state.range(0));
    TimeCallsDuring<Churners>(state, static_cast<int>(state.range(1)), 200ms);  // Until the server is at its cap.
}

BENCHMARK(GameCallWhileChurning)
    ->ArgNames({"descriptors", "churning"})
    ->Args({1024, 512})
    ->Args({0, 4800})
    ->Iterations(55)
    ->Apply(TimedByHand);

/// Connections that each send a request, the game's or one that is refused, and then keep sending without reading
/// anything, each from a thread of its own; each is replaced by a new one once the server closes it.
class Chatterers {
public:
    Chatterers(int port, int count) {
        for (int i = 0; i < count; ++i) threads_.emplace_back([this, port, i] { Chatter(port, i % 2); });
    }
    Chatterers(const Chatterers&) = delete;
    ~Chatterers() {
        stopping_ = true;
        for (std::thread& thread : threads_) thread.join();
    }

private:
    void Chatter(int port, bool refused) const {
        const std::string request = refused ? "PRI * HTTP/2.0\r\n\r\n" : GameCall();
        const std::string chatter(16 * 1024, 'x');
        while (!stopping_) {
            const Connection connection(port);
            if (!connection.Send(request)) continue;
            while (!stopping_ && connection.Send(chatter)) {
            }
        }
    }

    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> threads_;
};

/// The game's calls while connections keep sending after their answer or their refusal.
void GameCallWhileOthersSendAfterTheirAnswer(benchmark::State& state) {
    // Until each has had its answer and sends on.
    TimeCallsDuring<Chatterers>(state, static_cast<int>(state.range(0)), 200ms);
}

BENCHMARK(GameCallWhileOthersSendAfterTheirAnswer)->ArgName("senders")->Arg(16)->Iterations(20)->Apply(TimedByHand);

/// A folder of its own for a server's database, removed with the object.
class DataFolder {
public:
    DataFolder() { std::filesystem::create_directories(path_); }
    DataFolder(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path Database() const { return path_ / "server.sqlite"; }

private:
    const std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("velmarto-bench-server-" + std::to_string(getpid()));
};

/// The game's call just behind a burst of whole requests from another program, each of which makes a guest's login
/// in the database on the disk, as the game's own server keeps it; their senders leave at once, or stay for their
/// answers.
void GameCallBehindWholeRequests(benchmark::State& state) {
    const DataFolder folder;
    Server::LocalServer server({.databaseFile = folder.Database()});
    GameCalls calls(server.Port());
    const std::string request = Call("Account/createAuthentication");
    const bool sendersLeave = state.range(1);

    for (auto _ : state) {
        std::list<Connection> senders;
        for (int i = 0; i < state.range(0); ++i) senders.emplace_back(server.Port());
        for (const Connection& sender : senders) sender.Send(request);
        if (sendersLeave) senders.clear();
        calls.TimeOne(state);
        senders.clear();
        calls.Settle();
    }
    calls.Report(state);
}

BENCHMARK(GameCallBehindWholeRequests)
    ->ArgNames({"requests", "left"})
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->Iterations(8)
    ->Apply(TimedByHand);

/// Requests that the listener answers itself, or serves: header lines ended by LF alone, a body shorter than its
/// Content-Length, two Content-Length headers that differ.
struct OddRequest {
    std::string bytes;
    std::string_view due;  ///< The start of the answer that it must get.
};

const OddRequest ODD_REQUESTS[] = {
    {GameCall("\n"), "HTTP/1.1 200"},
    {"POST /api/Platform/getTimestamp HTTP/1.1\r\nContent-Length: 24\r\n\r\no6lxO6hmf6", "HTTP/1.1 408"},
    {"POST /api/Platform/getTimestamp HTTP/1.1\r\nContent-Length: 24\r\nContent-Length: 2\r\n\r\n[]", "HTTP/1.1 400"},
};

/// The game's call behind connections that each send one kind of odd request; each is then read for its answer.
void GameCallBehindOddRequests(benchmark::State& state) {
    Server::LocalServer server({});
    GameCalls calls(server.Port());
    const OddRequest& odd = ODD_REQUESTS[state.range(0)];
    int sent = 0, due = 0;

    for (auto _ : state) {
        std::list<Connection> others;
        for (int i = 0; i < 32; ++i) others.emplace_back(server.Port()).Send(odd.bytes);
        std::this_thread::sleep_for(20ms);
        calls.TimeOne(state);
        for (const Connection& other : others) due += other.ReadToEnd().starts_with(odd.due);
        sent += static_cast<int>(others.size());
    }
    calls.Report(state);
    state.counters["due"] = static_cast<double>(due) / sent;
}

BENCHMARK(GameCallBehindOddRequests)
    ->ArgName("kind")
    ->DenseRange(0, 2)  // LF alone, a short body, two lengths
    ->Iterations(4)
    ->Apply(TimedByHand);

}  // namespace
