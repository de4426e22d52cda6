#pragma once

#include <unordered_map>
#include <utility>

#include "foundation/containers/container_errors.h"
#include "platform/runtime/delegate.h"

namespace Ext::Event {

/// A process-wide map from a key to exactly one receiver. Main thread only.
template <typename K, typename V>
class EventTunnel {
public:
    using Receiver = Engine::Delegate<void(V)>;

    /// Throws when the key has a receiver already, and keeps that one.
    static void Regist(const K& key, Receiver receiver) {
        if (!Map().try_emplace(key, std::move(receiver)).second) Collection::ThrowDuplicateKey();
    }

    static void Send(const K& key, V param) {
        const auto found = Map().find(key);
        if (found != Map().end()) found->second(std::forward<V>(param));
    }

    static bool Unregist(const K& key) { return Map().erase(key) > 0; }

    /// Drops the receivers of all keys, whatever the arguments.
    static void UnregistAll(const K& /*key*/ = {}, const V& /*values*/ = {}) { Map().clear(); }

private:
    static std::unordered_map<K, Receiver>& Map() {
        static std::unordered_map<K, Receiver> map;
        return map;
    }
};

}  // namespace Ext::Event
