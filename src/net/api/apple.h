#pragma once

#include "net/api/endpoint.h"

namespace Program::Model::Service::Api::Http {

/// Trades the credentials of Sign in with Apple for the game server's own.
class Apple {
public:
    static constexpr const char* CLASSNAME = "Apple";

    static Handle exchangeToken(const std::string& idToken, const std::string& code, Callback<std::string> callback);
    static Handle extendToken(const std::string& authToken, Callback<std::string> callback);
};

}  // namespace Program::Model::Service::Api::Http
