// How long the game's call to its own server takes while other programs on the machine hold connections open that
// stop in their headers and send nothing more.
//
//     build/release/velmarto-microbench --benchmark_filter=Stalled

#include <chrono>
#include <list>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/local_server.h"
#include "server/protocol/crypto.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A loopback connection to the port; closed with the object.
class Connection {
public:
    explicit Connection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket_); }

    void Send(std::string_view bytes) const {
        if (send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("cannot send");
    }

    /// Everything until the server closes the connection.
    std::string ReadToEnd() const {
        std::string bytes;
        char block[4096];
        for (ssize_t count; (count = recv(socket_, block, sizeof block, 0)) > 0;) bytes.append(block, count);
        return bytes;
    }

private:
    int socket_;
};

/// The start of a request's headers, and then nothing.
constexpr std::string_view STALLED_START = "POST /api/Platform/getTimestamp HTTP/1.1\r\nHost: 127.0";

/// The game's request on a connection of its own, as its web layer sends it: the headers and the body at once.
std::string GameCall(const Server::Envelope& envelope) {
    const std::string body = envelope.Seal("[]");
    return "POST /api/Platform/getTimestamp HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n"
           "Content-Type: application/octet-stream\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// The latency of one game call for each number of stalled connections, opened afresh before each call, as a program
/// that keeps them open would have them.
void GameCallWhileStalled(benchmark::State& state) {
    Server::LocalServer server({});
    const Server::Envelope envelope("velmarto-dev-key");
    const std::string call = GameCall(envelope);
    const auto stalledCount = static_cast<int>(state.range(0));

    for (auto _ : state) {
        std::list<Connection> stalled;
        for (int i = 0; i < stalledCount; ++i) stalled.emplace_back(server.Port()).Send(STALLED_START);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // Until the server has taken them in.

        const auto start = Clock::now();
        const Connection game(server.Port());
        game.Send(call);
        const std::string answer = game.ReadToEnd();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!answer.starts_with("HTTP/1.1 200")) state.SkipWithError("the call was not answered");
    }
}

BENCHMARK(GameCallWhileStalled)
    ->ArgName("stalled")
    ->Arg(0)
    ->Arg(8)
    ->Arg(32)
    ->Arg(64)
    ->Arg(256)
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
