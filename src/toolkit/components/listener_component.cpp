/*
 * Keeps lists of actions by event number and runs an event's list when it arrives.
 */
#include "toolkit/components/listener_component.h"

#include <algorithm>

namespace Ext::Quelt3D {

bool ListenerComponent::Remove(int eventId, const Engine::Action& action) {
    const auto event = listeners_.find(eventId);
    if (event == listeners_.end()) return false;

    auto& actions = event->second;
    const auto found = std::find(actions.begin(), actions.end(), action);
    if (found == actions.end()) return false;

    actions.erase(found);
    if (actions.empty()) listeners_.erase(event);
    return true;
}

void ListenerComponent::OnEvent(int eventId) {
    const auto event = listeners_.find(eventId);
    if (event == listeners_.end()) return;

    // Runs a copy, as an action may add or remove listeners meanwhile. Removed ones still run this
    // time; added ones wait for the next event.
    const std::vector<Engine::Action> actions = event->second;
    for (const auto& action : actions) action();
}

}  // namespace Ext::Quelt3D
