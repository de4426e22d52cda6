#pragma once

#include <map>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/runtime/delegate.h"

namespace Ext::Quelt3D {

/// Relays numbered events, such as a clip's marks, to the actions registered for them.
class ListenerComponent : public Engine::Component {
public:
    void Add(int eventId, Engine::Action action) { listeners_[eventId].push_back(std::move(action)); }
    void Add(Engine::Action action) { Add(0, std::move(action)); }

    /// Removes the first equal action, and the event with its last one. False when there is none.
    bool Remove(int eventId, const Engine::Action& action);
    bool Remove(const Engine::Action& action) { return Remove(0, action); }

    bool RemoveEvent(int eventId) { return listeners_.erase(eventId) > 0; }
    void Clear() { listeners_.clear(); }

    /// Calls, in order, the actions that the event has now.
    void OnEvent(int eventId);

private:
    std::map<int, std::vector<Engine::Action>> listeners_;
};

}  // namespace Ext::Quelt3D
