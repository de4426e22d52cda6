/*
 * Keeps listeners and passes values on to them, either from one list or from a list per key. The
 * keyed table delegates to the plain one and creates a key's list at its first registration.
 * Notifying works on a copy, so listeners may register or unregister while they run.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/runtime/delegate.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Core::Web::Util {

/// Listeners in the order of registration. A notification goes to those present when it began.
template <class V>
class HttpClientObserverSimple {
public:
    using Listener = Engine::Delegate<void(const V&)>;

    // Duplicates are kept: a listener registered twice is called twice and has to be removed
    // twice.
    void regist(Listener listener) { listeners_.push_back(std::move(listener)); }

    /// Removes the first equal listener.
    bool unregist(const Listener& listener) {
        const auto found = std::ranges::find(listeners_, listener);
        if (found == listeners_.end()) return false;

        listeners_.erase(found);
        return true;
    }

    void unregistAll() { listeners_.clear(); }
    bool hasObserver() const { return !listeners_.empty(); }

    void notifyAll(const V& value) const {
        // Iterating listeners_ itself would break when a listener's registration reallocates the
        // vector.
        for (const Listener& listener : std::vector(listeners_)) listener(value);
    }

private:
    std::vector<Listener> listeners_;
};

/// The same for each of several keys.
template <class K, class V>
class HttpClientObserver {
public:
    using Listener = Engine::Delegate<void(const V&)>;

    void regist(const K& key, Listener listener) { table_[key].regist(std::move(listener)); }

    bool unregist(const K& key, const Listener& listener) {
        auto* listeners = Engine::FindValue(table_, key);
        if (!listeners || !listeners->unregist(listener)) return false;

        if (!listeners->hasObserver()) table_.erase(key);
        return true;
    }

    bool unregistAllByKey(const K& key) { return table_.erase(key) != 0; }
    void unregistAll() { table_.clear(); }

    void notify(const K& key, const V& value) const {
        if (const auto found = table_.find(key); found != table_.end()) found->second.notifyAll(value);
    }

    void notifyAll(const V& value) const {
        // The whole table is copied, so a listener under a later key is still called even if an
        // earlier one removes it.
        for (const auto& entry : Table(table_)) entry.second.notifyAll(value);
    }

private:
    using Table = Engine::OrderedMap<K, HttpClientObserverSimple<V>>;

    Table table_;
};

}  // namespace Program::Core::Web::Util
