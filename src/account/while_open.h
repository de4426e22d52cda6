#pragma once

#include <utility>

namespace Program::Model::Service::Content {

/// Wraps the callback of a request, so that it is dropped once the service that asked has closed.
template <class Service, class Callback>
auto WhileOpen(Callback callback) {
    return [generation = Service::Generation(), callback = std::move(callback)](const auto&... values) {
        if (Service::Generation() == generation) callback(values...);
    };
}

}  // namespace Program::Model::Service::Content
