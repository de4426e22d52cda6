/*
 * Connects the application's API client to a test server and signs guests in through real
 * requests. The constructor hooks the API services into the application before Connect starts it,
 * and Connect then sets the server's address. Requests are queued, and their callbacks run while
 * WaitForReplies steps frames.
 */
#include "support/net/api_test.h"

#include "core/app/app_hooks.h"
#include "net/api/account.h"
#include "net/api/api_invoke.h"
#include "net/http/http_client.h"
#include "net/status/api_services.h"

using namespace Program::Model::Service;
using Program::Core::Web::HttpClient;

namespace Testing {

ApiTest::ApiTest(Server::Options serverOptions) : server(std::move(serverOptions)) {
    AppHooks::NetStat& hooks = AppHooks::Get().netStat;
    hooks.open = &ApiServices::Open;
    hooks.close = &ApiServices::Close;
    hooks.update = &ApiServices::Update;
}

ApiTest::~ApiTest() {
    Implement::ApiInvoke::GetHooks() = {};
}

void ApiTest::Connect() {
    Start();
    HttpClient::SetApiAddress(server.ApiAddress());
}

void ApiTest::WaitForReplies() {
    game.WaitUntil([] { return !HttpClient::Work(); }, 10s, "the server's replies");
}

Engine::Shared<Program::Model::Domain::Entity::User> ApiTest::LogInAsNewGuest(const std::string& nickname) {
    using namespace Api::Http;
    constexpr auto CHANNEL = Type::ChannelType::GooglePlay;

    Object<Entity::Authentication> guest;
    // The callback writes to a local by reference, so the wait must come before this function
    // returns.
    Account::createAuthentication([&](const Handle&, const auto& issued) { guest = issued; });
    WaitForReplies();

    Object<Entity::User> user;
    // Needs the credentials from the first answer, hence the earlier wait. The login is queued
    // after this commit, as it names the user that the commit creates, and one wait covers both.
    Account::createUserCommit(guest->provider, guest->userId, guest->password, CHANNEL, nickname, {});
    Account::login(guest->provider, guest->userId, guest->password, CHANNEL,
                   [&](const Handle&, const auto&, const auto& loggedIn, const auto&) { user = loggedIn; });
    WaitForReplies();
    return user;
}

}  // namespace Testing
