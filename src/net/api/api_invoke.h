#pragma once

#include <cstdint>

#include "core/singleton/singleton.h"
#include "net/entities/item_entities.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Implement {

/// Acts on the invokes that the server pushes with its replies, before the request's callback runs.
class ApiInvoke : public Core::InternalSingleton<ApiInvoke> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    struct Hooks {
        /// Tells analytics of tickets, always more than 0, that were charged for free.
        Engine::Delegate<void(int64_t amount)> recordChargedTickets;
        /// Appends a reward of the receipt's quantity and tag, without a bonus, to the reward queue.
        Engine::Delegate<void(const Engine::Shared<Domain::Entity::ItemTradeReceipt>&)> addReward;
        /// Sets `seasonOff` on the current play result, if there is one.
        Engine::Action markSeasonOff;
    };
    static Hooks& GetHooks();
};

}  // namespace Program::Model::Service::Implement
