#pragma once

#include <utility>

namespace Program::Model::Service::Content {

/// Wraps a callback so that it does nothing once `Service` has closed, even if it has been opened again since.
template <class Service, class Callback>
auto WhileOpen(Callback callback) {
    return [generation = Service::Generation(), callback = std::move(callback)](const auto&... arguments) {
        if (Service::Generation() == generation) callback(arguments...);
    };
}

}  // namespace Program::Model::Service::Content
