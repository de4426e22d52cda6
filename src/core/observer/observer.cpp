/*
 * Keeps a list of receivers beside the broadcast tunnel that delivers to them. Subscribe enters a
 * receiver in both, Unsubscribe and Clear take it out of both, and Broadcast goes through the
 * tunnel alone. The two sides must stay in step and use the same group name.
 */
#include "core/observer/observer.h"

#include <algorithm>
#include <vector>

#include "foundation/events/broadcast_tunnel.h"

using namespace Engine;

namespace Program::Core {

namespace {

using Tunnel = Ext::Event::BroadcastTunnel<std::string, const Value&>;

}  // namespace

class Observer::_Singleton : public ISingleton {
public:
    struct Subscription {
        std::string key;
        Identity identity;
        Wrapper wrapper;
    };

    std::string group = "tolvek.project";
    std::vector<Subscription> wrappedReceiverMap;

    // Both parts must match: one receiver under two keys makes two entries, and receivers of
    // different types never compare equal.
    auto Find(const std::string& key, const Identity& identity) {
        return std::ranges::find_if(wrappedReceiverMap, [&](const Subscription& subscription) {
            return subscription.key == key && subscription.identity == identity;
        });
    }

    // The tunnel's entries are separate from the list above, so they have to be removed by group
    // when the bus closes.
    void CloseSingleton() override { Tunnel::RemoveAllByGroup(group); }
};

Shared<ISingleton> Observer::NewSingleton() {
    return MakeShared<_Singleton>();
}

void Observer::Add(const std::string& key, const Action& receiver) {
    // The identity is taken from the receiver itself, not the lambda around it, so that Remove can
    // find it again.
    Subscribe(key, Identify(receiver), [receiver](const Value&) { receiver(); });
}

bool Observer::Remove(const std::string& key, const Action& receiver) {
    return Unsubscribe(key, Identify(receiver));
}

void Observer::Notify(const std::string& key) {
    Broadcast(key, {});
}

void Observer::Clear() {
    if (!IsOpened()) return;

    // An entry left here would make a later Subscribe of the same receiver return early and never
    // reach the tunnel.
    Singleton().wrappedReceiverMap.clear();
    Tunnel::RemoveAllByGroup(Group());
}

const std::string& Observer::Group() {
    return Singleton().group;
}

void Observer::SetGroup(std::string group) {
    // The tunnel needs the old name, so this comes before the stored one is overwritten.
    Tunnel::ChangeGroup(Group(), group);
    Singleton().group = std::move(group);
}

void Observer::Subscribe(const std::string& key, Identity identity, Wrapper wrapper) {
    _Singleton& bus = Singleton();
    if (bus.Find(key, identity) != bus.wrappedReceiverMap.end()) return;

    Tunnel::Add(key, wrapper, bus.group);
    bus.wrappedReceiverMap.push_back({key, std::move(identity), std::move(wrapper)});
}

bool Observer::Unsubscribe(const std::string& key, const Identity& identity) {
    if (!IsOpened()) return false;

    _Singleton& bus = Singleton();
    const auto found = bus.Find(key, identity);
    if (found == bus.wrappedReceiverMap.end()) return false;

    // Erasing destroys the entry, so the wrapper is copied first for the tunnel to match.
    const Wrapper wrapper = found->wrapper;
    bus.wrappedReceiverMap.erase(found);
    return Tunnel::Remove(key, wrapper, bus.group);
}

void Observer::Broadcast(const std::string& key, const Value& value) {
    Tunnel::Notify(key, value, Group());
}

}  // namespace Program::Core
