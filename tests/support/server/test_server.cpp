#include "support/server/test_server.h"

namespace Testing {

Server::Options TestServer::DefaultOptions() {
    return {.clock = [] { return START_TIME; }, .logRequests = true};
}

TestServer::TestServer(Server::Options options) : LocalServer(std::move(options)) {}

std::string TestServer::ApiAddress() const {
    return Address() + "/api";
}

std::string TestServer::CdnAddress() const {
    return Address() + "/cdn";
}

}  // namespace Testing
