#pragma once

#include <algorithm>
#include <list>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/delegate.h"

namespace Ext::Event {

/// The receivers of one key of a `BroadcastTunnel`, and the state of its dispatch.
template <typename V>
class BroadcastManager {
public:
    using Receiver = Engine::Delegate<void(V)>;
    using Argument = std::remove_cvref_t<V>;

    void Add(const Receiver& receiver) {
        if (std::find(container_.begin(), container_.end(), receiver) == container_.end()) {
            container_.push_back(receiver);
        }
    }

    bool Remove(const Receiver& receiver) {
        const auto found = std::find(container_.begin(), container_.end(), receiver);
        if (found == container_.end()) return false;

        container_.erase(found);
        return true;
    }

    void Clear() { container_.clear(); }
    bool IsEmpty() const { return container_.empty(); }

    /// Calls the receivers that the key has now. What they notify in turn is held back and delivered afterwards, in
    /// order. A receiver that throws ends the dispatch and discards what was held back; the key stays usable.
    void DoNotify(Argument arg) {
        if (dispatching_) {
            nextCall_.push_back(std::move(arg));
            return;
        }

        const DispatchScope scope(*this);
        Dispatch(arg);
        for (; !nextCall_.empty(); nextCall_.pop_front()) Dispatch(nextCall_.front());
    }

private:
    class DispatchScope {
    public:
        explicit DispatchScope(BroadcastManager& manager) : manager_(manager) { manager_.dispatching_ = true; }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

        ~DispatchScope() {
            manager_.queue_.clear();
            manager_.nextCall_.clear();
            manager_.dispatching_ = false;
        }

    private:
        BroadcastManager& manager_;
    };

    void Dispatch(const Argument& arg) {
        queue_ = container_;
        for (const Receiver& receiver : queue_) {
            if (receiver) receiver(arg);
        }
    }

    std::vector<Receiver> container_;
    std::vector<Receiver> queue_;  ///< The receivers of the running dispatch; its storage is reused.
    std::list<Argument> nextCall_;
    bool dispatching_ = false;
};

}  // namespace Ext::Event
