#include <future>
#include <list>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server_test.h"
#include "support/platform/web_stub.h"

namespace Testing {
namespace {

using Transport = ServerTest;

TEST(Envelope, SealsAsTheStandardCipherDoes) {
    const Server::Envelope envelope("velmarto-dev-key");
    EXPECT_EQ(envelope.Seal("[]"), "o6lxO6hmf6BZaPbc6N612A==");
    EXPECT_EQ(envelope.Open("o6lxO6hmf6BZaPbc6N612A=="), "[]");
}

TEST_F(Transport, TheManifestLeadsToTheApiAndToACdnThatItNames) {
    const Value manifest = Value::Parse(client.Get("/manifest/9.9.9.json?t=1").body).value();
    EXPECT_EQ(manifest["api"].Text(), server.Address() + "/api");
    EXPECT_EQ(manifest["cdn"].Text(), server.Address() + "/cdn");
    EXPECT_EQ(manifest["not"].Text(), "");

    const Exchange chart = client.Get("/cdn/res/game/1011.d?d=5");
    EXPECT_THAT(chart.body, testing::EndsWith("end\n"));
    EXPECT_EQ(chart.serverName, manifest["cdns"][0].Text());
}

TEST_F(Transport, NoPathLeavesTheTree) {
    const std::string outside = Server::ProgramFolder() / "builtin/Data/build.json";
    const std::string paths[] = {
        "/cdn/../builtin/Data/build.json",
        "/cdn/%2e%2e/builtin/Data/build.json",
        "/cdn/" + outside,
        "/cdn/res",
        "/cdn/bundle/common.ver%00",
        "/cdn/missing",
        "/builtin/Data/build.json",
        "/api/Platform/getTimestamp",
    };
    for (const std::string& path : paths) EXPECT_EQ(client.Get(path).status, 404) << path;
}

TEST_F(Transport, RefusesBodiesThatAreNoParameterList) {
    const auto& envelope = client.envelope;
    const std::string bodies[] = {
        "",
        "not base64!",
        "AAAA",
        Server::Envelope("another-long-key").Seal("[]"),
        envelope.Seal("["),
        envelope.Seal("{}"),
        envelope.Seal(std::string(9000, '[') + std::string(9000, ']')),
    };
    for (const std::string& body : bodies) {
        const auto reply = envelope.Open(client.Post("/api/Platform/getTimestamp", body).body);
        EXPECT_EQ(Value::Parse(reply.value()).value()["code"].Integer(), -101) << body.substr(0, 40);
    }
    EXPECT_EQ(client.Post("/api/Platform/getTimestamp", envelope.Seal("[]" + std::string(70'000, ' '))).status, 413);
}

TEST_F(Transport, BadParametersAreRefusedAndChangeNothing) {
    const Value session = Start("CollectionGame", 1013).result;
    const Value& id = session["objectId"];
    const std::string before = client.Progress() + client.LogIn().ToJson();

    const std::tuple<const char*, Array, int> cases[] = {
        {"Shop/steal", {}, -101},
        {"Shop/buyGold", {}, -101},
        {"Shop/buyGold", {601, 601}, -101},
        {"Shop/buyGold", {"601"}, -101},
        {"Shop/buyGold", {601.5}, -101},
        {"Shop/buyGold", {501}, -303},
        {"Shop/buyGold", {604}, -209},
        {"TourGame/start", {4, 1, Array(), Array()}, -101},
        {"TourGame/unlockPack", {0}, -404},
        {"TourGame/getRanking", {0, 0, false, -1}, -101},
        {"CollectionGame/start", {7, Array(), Array()}, -101},
        {"CollectionGame/start", {1013, Array{11, 12, 14}, Array()}, -101},
        {"CollectionGame/start", {1013, Array{11}, Array{12}}, -405},  // After the ticket and the gold were taken.
        {"CollectionGame/complete", {id, -1, 0, 0, 0, 10, 10, 1, 0}, -101},
        {"CollectionGame/complete", {id, 0, 0, 0, 0, 9999, 10, 1, 0}, -101},
        {"CollectionGame/complete", {id, 0, 0, 0, 0, 10, 11, 1, 0}, -101},
        {"CollectionGame/complete", {id, 0, 0, 0, 0, 10, 10, 6, 0}, -101},
        {"League/complete", Report(session), -402},
        {"PianoInventory/equip", {202}, -500},
        {"Platform/updateAccessToken", {2}, -110},
    };
    for (const auto& [route, parameters, code] : cases)
        EXPECT_EQ(client.Send(route, parameters).code, code) << route << Value(parameters).ToJson();

    EXPECT_EQ(client.Progress() + client.LogIn().ToJson(), before);
}

TEST_F(Transport, AFaultStrikesOnlyItsTargetAndOnlyAsOftenAsOrdered) {
    server.Faults().Set("Postbox/getItem", Fault::Code(-601).Times(2));
    server.Faults().Set("cdn/bundle/", Fault::Status(503).Once());
    server.Faults().Set(".ver", Fault::Impostor().Once());

    EXPECT_EQ(client.Send("Postbox/getItemAll").code, 100);
    for (const int code : {-601, -601, -602}) EXPECT_EQ(client.Send("Postbox/getItem", {99}).code, code);
    EXPECT_EQ(client.Get("/cdn/bundle/common.json").status, 503);
    EXPECT_EQ(client.Get("/cdn/bundle/common.ver").serverName, "impostor");

    ASSERT_EQ(server.Requests().Count("Postbox/getItem"), 3);
    EXPECT_EQ(server.Requests().Find("Postbox/getItem")[0].parameters, "[99]");
}

TEST_F(Transport, AStalledRequestWaitsWithoutHoldingUpOthers) {
    server.Faults().Set("Shop/buyGold", Fault::Stall());
    auto stalled = std::async([buyer = client]() mutable { return buyer.Send("Shop/buyGold", {601}).code; });
    EXPECT_TRUE(Eventually([&] { return server.Requests().Count("Shop/buyGold") == 1; }));

    client.Ask("Platform/getTimestamp");
    EXPECT_EQ(server.Gold(), 3000);

    server.Faults().Clear("Shop/buyGold");
    EXPECT_EQ(stalled.get(), 100);
    EXPECT_EQ(server.Gold(), 5000);
}

/// A connection on loopback that sends these bytes, and nothing more unless told, until it is destroyed.
class RawConnection {
public:
    static constexpr std::string_view HEADERS_START = "POST /api/Platform/getTimestamp HTTP/1.1\r\nHost: 127.0";

    explicit RawConnection(int port, std::string_view start = HEADERS_START)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 5};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_TRUE(Send(start));
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(socket_); }

    bool Send(std::string_view bytes) const {
        return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// What the server sends until it closes the connection; or until five seconds pass without a byte.
    std::string Answer() const {
        std::string bytes;
        char block[4096];
        for (ssize_t count; (count = recv(socket_, block, sizeof block, 0)) > 0;) bytes.append(block, count);
        return bytes;
    }

    /// Whether the server has closed it, having sent at most a few words of its own.
    bool IsClosed() const {
        char block[256];
        for (ssize_t count;;) {
            if ((count = recv(socket_, block, sizeof block, MSG_DONTWAIT)) <= 0) return count == 0;
        }
    }

private:
    int socket_;
};

/// A whole call on a connection of its own, with the client's token, and with lines ended as given.
std::string WholeCall(const Client& client, const std::string& route, const Array& parameters = {},
                      const std::string& lineEnd = "\r\n") {
    const std::string body = client.envelope.Seal(Value(parameters).ToJson());
    return "POST /api/" + route + " HTTP/1.1" + lineEnd + "X-Photon-AccessToken: " + client.token + lineEnd +
           "Content-Length: " + std::to_string(body.size()) + lineEnd + lineEnd + body;
}

/// A server made while the process may open only `descriptors` files, so that it keeps fewer connections open.
std::unique_ptr<Server::LocalServer> ServerWithDescriptors(rlim_t descriptors) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit usual = limit;
    limit.rlim_cur = std::min(descriptors, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    auto server = std::make_unique<Server::LocalServer>(Server::Options{});
    setrlimit(RLIMIT_NOFILE, &usual);
    return server;
}

TEST_F(Transport, ConnectionsThatStallOrSendNothingNeverHoldUpACall) {
    using Clock = std::chrono::steady_clock;

    // More than the workers; for the second, more than it keeps open, so that those quiet for longest make room.
    const auto fewDescriptors = ServerWithDescriptors(256);
    for (const int port : {server.Port(), fewDescriptors->Port()}) {
        std::list<RawConnection> stalled;
        for (int i = 0; i < 300; ++i) stalled.emplace_back(port, i % 3 ? RawConnection::HEADERS_START : "");
        for (int call = 0; call < 3; ++call) {
            const auto start = Clock::now();
            EXPECT_EQ(Client(port).Send("Platform/getTimestamp").code, 100);
            EXPECT_LT(Clock::now() - start, 3s) << "call " << call << " on port " << port;
        }

        // And none of them is kept for long.
        EXPECT_TRUE(Eventually([&] { return std::ranges::all_of(stalled, &RawConnection::IsClosed); }));
    }
}

TEST_F(Transport, AnswersHeaderLinesEndedByLfAloneAndTellsWhatItCannotRead) {
    const std::string call = WholeCall(client, "Platform/getTimestamp");
    const std::pair<std::string, std::string> cases[] = {
        {WholeCall(client, "Platform/getTimestamp", {}, "\n"), "HTTP/1.1 200"},
        {call.substr(0, call.size() - 4), "HTTP/1.1 408"},  // A body shorter than its length, once quiet for a second.
        {std::string(RawConnection::HEADERS_START), "HTTP/1.1 408"},
        {"POST /api/Platform/getTimestamp HTTP/1.1\r\nContent-Length: 24\r\nContent-Length: 2\r\n\r\n[]",
         "HTTP/1.1 400"},
        {"", ""},  // Nothing sent, nothing answered.
    };
    std::list<RawConnection> connections;
    for (const auto& [bytes, answer] : cases) connections.emplace_back(server.Port(), bytes);
    auto connection = connections.begin();
    for (const auto& [bytes, answer] : cases) {
        const std::string got = (connection++)->Answer();
        EXPECT_EQ(got.substr(0, answer.size()), answer) << bytes.substr(0, 70);
        if (answer.empty()) EXPECT_EQ(got, "");
    }
}

TEST_F(Transport, AConnectionThatKeepsSendingAfterItsAnswerOrRefusalIsClosed) {
    const std::string chatter(64 * 1024, 'x');
    for (const std::string& request :
         {WholeCall(client, "Platform/getTimestamp"), std::string("PRI * HTTP/2.0\r\n\r\n")}) {
        const RawConnection chatty(server.Port(), request);
        int blocks = 0;
        while (blocks < 1024 && chatty.Send(chatter)) ++blocks;
        EXPECT_LT(blocks, 1024) << request.substr(0, 40);
    }
}

/// Thirty-two connections whose stalled calls hold every worker until the stall is cleared.
std::list<RawConnection> HoldEveryWorker(TestServer& server, const Client& client) {
    server.Faults().Set("Platform/getTimestamp", Fault::Stall().Times(32));
    std::list<RawConnection> holders;
    for (int i = 0; i < 32; ++i) holders.emplace_back(server.Port(), WholeCall(client, "Platform/getTimestamp"));
    EXPECT_TRUE(Eventually([&] { return server.Requests().Count("Platform/getTimestamp") == 32; }));
    return holders;
}

TEST_F(Transport, ARequestWhoseSenderLeftBeforeAWorkerTookItIsNotRun) {
    const std::list<RawConnection> holders = HoldEveryWorker(server, client);
    {
        const RawConnection leaving(server.Port(), WholeCall(client, "Shop/buyGold", {601}));
    }

    server.Faults().Clear("Platform/getTimestamp");
    for (const RawConnection& holder : holders) EXPECT_THAT(holder.Answer(), testing::StartsWith("HTTP/1.1 200"));
    client.Ask("Platform/getTimestamp");
    std::this_thread::sleep_for(100ms);  // For any worker that ran it anyway.
    EXPECT_EQ(server.Requests().Count("Shop/buyGold"), 0);
    EXPECT_EQ(server.Gold(), 3000);
}

TEST_F(Transport, WhenTooManyWholeRequestsWaitTheOneThatWaitedLongestIsTurnedAway) {
    const std::list<RawConnection> holders = HoldEveryWorker(server, client);
    std::list<RawConnection> waiting;
    for (int i = 0; i < 100; ++i) waiting.emplace_back(server.Port(), WholeCall(client, "Platform/getTimestamp"));
    std::vector<std::string> statuses = {waiting.front().Answer().substr(0, 12)};
    EXPECT_EQ(statuses[0], "HTTP/1.1 503");  // While every worker is still held.

    server.Faults().Clear("Platform/getTimestamp");
    for (auto request = std::next(waiting.begin()); request != waiting.end(); ++request)
        statuses.push_back(request->Answer().substr(0, 12));
    EXPECT_THAT(statuses, testing::Each(testing::AnyOf("HTTP/1.1 200", "HTTP/1.1 503")));
    EXPECT_EQ(statuses.back(), "HTTP/1.1 200");
}

TEST_F(Transport, CanReportMaintenanceAndAnOutdatedClient) {
    server.SetMaintenance(R"({"L":90005000})");
    EXPECT_EQ(Value::Parse(client.Get("/manifest/1.json").body).value()["not"].Text(), R"({"L":90005000})");

    server.SetClientOutdated(true);
    EXPECT_EQ(client.Send("Platform/getTimestamp").code, -110);
}

TEST_F(Transport, SaysWhyItCannotStart) {
    EXPECT_THROW(Server::LocalServer({.port = server.Port()}), std::runtime_error);
    EXPECT_THROW(Server::LocalServer({.contentFolder = "/nowhere"}), std::runtime_error);
}

}  // namespace
}  // namespace Testing
