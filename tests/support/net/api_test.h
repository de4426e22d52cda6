#pragma once

#include <string>

#include "net/entities/account_entities.h"
#include "support/core/application_test.h"
#include "support/server/test_server.h"

namespace Testing {

/// The application with its game-server client open on a TestServer, without a manifest or any content.
class ApiTest : public ApplicationTest {
protected:
    explicit ApiTest(Server::Options serverOptions = TestServer::DefaultOptions());
    ~ApiTest() override;

    /// Starts the application and points the client at the server. The server clock is not yet synced.
    void Connect();

    /// Steps until every queued request has been answered.
    void WaitForReplies();

    /// Signs a new guest up and in, so that later calls carry that user's token.
    Engine::Shared<Program::Model::Domain::Entity::User> LogInAsNewGuest(const std::string& nickname = "Clara");

    TestServer server;
};

}  // namespace Testing
