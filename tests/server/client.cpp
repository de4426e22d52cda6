/*
 * Carries out the client side of the game's protocol for the tests. A call's parameters become
 * JSON, are sealed by the envelope and posted with the current token; the answer is opened, parsed
 * and split into a code, a result and pushes. A token among the pushes replaces the stored one, so
 * later calls use it without further work. Ask, SignUp, LogIn and Progress are all built on Send.
 */
#include "client.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

namespace Testing {
namespace {

httplib::Client Connect(int port) {
    httplib::Client connection("127.0.0.1", port);
    // The path goes out just as the test wrote it, without being escaped.
    connection.set_url_encode(false);
    connection.set_tcp_nodelay(true);
    connection.set_read_timeout(60);
    return connection;
}

Exchange Read(const httplib::Result& result) {
    // A failed connection or a timeout gives the default Exchange with status 0 and does not
    // throw.
    return result ? Exchange{result->status, result->body, result->get_header_value("Server")} : Exchange();
}

}  // namespace

std::vector<std::string> Reply::Receipts() const {
    std::vector<std::string> receipts;
    for (const Value& push : pushes) {
        if (push["name"].Text() != "itemTradeReceipt") continue;
        for (const Value& receipt : push["params"].Elements())
            receipts.push_back(fmt::format("{}x{}:{}", receipt["itemId"].Integer(), receipt["quantity"].Integer(),
                                           receipt["tag"].Text()));
    }
    return receipts;
}

Client::Client(int port) : port(port) {}

Exchange Client::Get(const std::string& path) const {
    return Read(Connect(port).Get(path));
}

Exchange Client::Post(const std::string& path, const std::string& body) const {
    return Read(Connect(port).Post(path, {{"X-Photon-AccessToken", token}}, body, "application/json"));
}

Reply Client::Send(const std::string& route, const Array& parameters) {
    const Exchange exchange = Post("/api/" + route, envelope.Seal(Value(parameters).ToJson()));
    // Any other status leaves the token as it was and returns code 0, which is how a test sees a
    // lost answer.
    if (exchange.status != 200) return {};

    const Value reply = Value::Parse(envelope.Open(exchange.body).value()).value();
    // Tokens are taken before the code is looked at, and if several are pushed the last one stays.
    for (const Value& push : reply["invoke"].Elements())
        if (push["name"].Text() == "newAccessToken") token = push["params"][0].Text();
    return {static_cast<int>(reply["code"].Integer()), reply["result"], reply["invoke"].Elements()};
}

Value Client::Ask(const std::string& route, const Array& parameters) {
    const Reply reply = Send(route, parameters);
    // A wrong code marks the test as failed but does not stop it, so the caller still gets the
    // result.
    EXPECT_EQ(reply.code, 100) << route << ' ' << Value(parameters).ToJson();
    return reply.result;
}

void Client::SignUp(const std::string& nickname) {
    // The order matters: the credentials must exist before a user can be created with them, and
    // only the login tells the user's number.
    const Value authentication = Ask("Account/createAuthentication");
    userId = authentication["userId"].Text();
    password = authentication["password"].Text();
    Ask("Account/createUserBegin", {0, userId, password, nickname});
    Ask("Account/createUserCommit", {0, userId, password, 2, nickname});
    user = LogIn()["objectId"].Integer();
}

Value Client::LogIn() {
    return Ask("Account/login", {0, userId, password, 2, 1})["user"];
}

std::string Client::Progress() {
    // Braces evaluate their items from left to right, so the requests go out in this order and two
    // texts can be compared directly. The user number must already be set by SignUp.
    const Value progress = Array{
        Ask("CollectionGame/getStatus"), Ask("CollectionGame/getCollection"),
        Ask("Music/getStatus", {user}),  Ask("PianoInventory/getStatus"),
        Ask("Account/getGameItemList"),  Ask("TourGame/getStatus"),
        Ask("Postbox/getStatus", {0}),   Ask("Account/getDetailInformation", {user}),
    };
    return progress.ToJson();
}

}  // namespace Testing
