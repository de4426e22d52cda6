/*
 * Keeps one ordered map from a facade's type to its close function, for closing all registered
 * services together.
 */
#include "core/singleton/singleton.h"

#include <utility>

#include "platform/runtime/ordered_map.h"

namespace Program::Core {

namespace {

auto& AutoDisposer() {
    static Engine::OrderedMap<std::type_index, void (*)()> closers;
    return closers;
}

}  // namespace

void ContentsSingletonDisposer::Add(std::type_index facade, void (*close)()) {
    AutoDisposer().try_emplace(facade, close);
}

void ContentsSingletonDisposer::Remove(std::type_index facade) {
    AutoDisposer().erase(facade);
}

void ContentsSingletonDisposer::Clear() {
    AutoDisposer().clear();
}

void ContentsSingletonDisposer::Run() {
    // Loops over a copy, because ContentsSingleton::Close calls Remove, which would erase from the
    // map during the loop.
    const auto closers = AutoDisposer();
    Clear();
    for (const auto& [facade, close] : closers) close();
}

}  // namespace Program::Core
