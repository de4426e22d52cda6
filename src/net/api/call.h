#pragma once

#include "net/api/endpoint.h"
#include "net/http/command.h"
#include "net/http/http_client.h"

// For the endpoints' own source files.
namespace Program::Model::Service::Api::Http {

namespace Command = Core::Web::Command;
using Core::Web::HttpClient;

/// Queues a call whose finished handler goes through `adaptor`, with the `keys` that it reads, to `callback`.
template <auto adaptor, class TypedCallback, class... Keys>
Handle Call(const char* clazz, const char* method, HttpClient::Params params, TypedCallback callback, Keys... keys) {
    auto adapt = [callback = std::move(callback), keys...](const Handle& handle) {
        adaptor(handle, callback, keys...);
    };
    return HttpClient::DoRequest(std::move(adapt), clazz, method, std::move(params));
}

/// The parameters of a call, in order.
template <class... Values>
HttpClient::Params Params(const Values&... values) {
    HttpClient::Params params;
    (params.push_back(Engine::ToJson(values)), ...);
    return params;
}

}  // namespace Program::Model::Service::Api::Http
