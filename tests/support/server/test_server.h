#pragma once

#include "server/http/faults.h"
#include "server/http/request_log.h"
#include "server/local_server.h"

namespace Testing {

using Server::Fault;

/// The real server on a free port, with its state in memory, a log of requests, and a clock that stands still.
///
///     server.Faults().Set("Account/login", Fault::Code(-220).Once());
///     server.Faults().Set("cdn/res/", Fault::Status(404));
///     EXPECT_EQ(server.Requests().Count("Account/login"), 2);
class TestServer : public Server::LocalServer {
public:
    /// Noon of 15 January 2030 in the server's zone: twelve hours before the day and its league end.
    static constexpr int64_t START_TIME = 1'894'676'400'000;

    /// What the default server is made with, for a test that wants another clock or a database file.
    static Server::Options DefaultOptions();

    explicit TestServer(Server::Options options = DefaultOptions());

    /// What the manifest gives as "api" and "cdn".
    std::string ApiAddress() const;
    std::string CdnAddress() const;
};

}  // namespace Testing
