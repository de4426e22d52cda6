#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/delegate.h"

namespace Ext::Event {

/// Listeners that take `Args`, in the order of their registration. Changed and called through `SequencialListener`.
template <typename... Args>
class ListenerList {
public:
    using Listener = Engine::Delegate<void(Args...)>;

    int Count() const { return static_cast<int>(entries_.size()); }

private:
    friend class SequencialListener;

    struct Entry {
        std::uint64_t serial;  ///< Rises along the list, so that a walk finds its place again after any change.
        Listener listener;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 0;
};

/// Operations on a list of listeners that the caller owns. Listeners may change the list while they are called.
class SequencialListener {
public:
    /// Appends the listener, even when it is in the list already.
    template <typename... Args>
    static void RegistListener(ListenerList<Args...>& listeners, typename ListenerList<Args...>::Listener listener) {
        listeners.entries_.push_back({listeners.nextSerial_++, std::move(listener)});
    }

    /// Removes the latest registration of the listener.
    template <typename... Args>
    static bool UnregistListener(ListenerList<Args...>& listeners,
                                 const typename ListenerList<Args...>::Listener& listener) {
        auto& entries = listeners.entries_;
        const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                        [&](const auto& entry) { return entry.listener == listener; });
        if (found == entries.rend()) return false;

        entries.erase(std::prev(found.base()));
        return true;
    }

    template <typename... Args>
    static void ClearListeners(ListenerList<Args...>& listeners) {
        listeners.entries_.clear();
    }

    static void CallListeners(const ListenerList<>& listeners) { Call(listeners); }

    template <typename A1>
    static void CallListenersArg1(const ListenerList<A1>& listeners, std::type_identity_t<A1> arg1) {
        Call(listeners, arg1);
    }

    template <typename A1, typename A2>
    static void CallListenersArg2(const ListenerList<A1, A2>& listeners, std::type_identity_t<A1> arg1,
                                  std::type_identity_t<A2> arg2) {
        Call(listeners, arg1, arg2);
    }

    template <typename A1, typename A2, typename A3>
    static void CallListenersArg3(const ListenerList<A1, A2, A3>& listeners, std::type_identity_t<A1> arg1,
                                  std::type_identity_t<A2> arg2, std::type_identity_t<A3> arg3) {
        Call(listeners, arg1, arg2, arg3);
    }

private:
    /// Whether an entry is the last is settled before its call, so one that registers itself again ends the walk.
    template <typename List, typename... Args>
    static void Call(const List& listeners, Args&... args) {
        const auto& entries = listeners.entries_;

        for (auto next = entries.begin(); next != entries.end();) {
            const auto current = *next;
            const bool isLast = std::next(next) == entries.end();

            if (current.listener) current.listener(args...);
            if (isLast) return;

            next = std::partition_point(entries.begin(), entries.end(),
                                        [&](const auto& entry) { return entry.serial <= current.serial; });
        }
    }
};

}  // namespace Ext::Event
