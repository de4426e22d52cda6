/*
 * Gathers actions in one list and runs them in order at the next Poll; the first call also has
 * Reset drop them.
 */
#include "platform/services/next_frame.h"

#include "platform/engine/scene/world.h"
#include "platform/runtime/log.h"

namespace Engine {
namespace {

std::vector<Action>& Waiting() {
    static std::vector<Action> actions;
    return actions;
}

void CallWaiting() {
    // Emptied first, so an action queued by another waits one more frame.
    for (const Action& action : std::exchange(Waiting(), {})) Log::Guard(action);
}

void DropWaiting() {
    Waiting().clear();
}

}  // namespace

void CallNextFrame(Action action) {
    if (auto& poll = World::On(World::Phase::Poll); !poll.Contains(&CallWaiting)) {
        poll.Add(&CallWaiting);
        World::On(World::Phase::Reset).Add(&DropWaiting);
    }
    Waiting().push_back(std::move(action));
}

}  // namespace Engine
