#pragma once

#include "net/api/endpoint.h"

namespace Program::Model::Service::Api::Http {

/// The server's clock and the access token.
class Platform {
public:
    static constexpr const char* CLASSNAME = "Platform";

    /// In milliseconds.
    static Handle getTimestamp(Callback<int64_t> callback);

    /// The new token comes as an invoke.
    static Handle updateAccessToken(Callback<> callback);
};

}  // namespace Program::Model::Service::Api::Http
