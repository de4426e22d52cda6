#pragma once

#include <cstdint>

#include "core/singleton/singleton.h"

namespace Program::Model::Service::Content {

/// Gives one free ticket for every term that passes while the player holds fewer than the maximum, which grows in
/// tiers with the total composer stat. Publishes "ticketcharger.updatedms" and "ticketcharger.updatedmax".
class TicketCharger : public Core::ContentsSingleton<TicketCharger> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// Off during a play.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    static int64_t TermMs();

    /// Until the next free ticket; 0 while none is on its way.
    static int64_t RemainMs();

    static void Update();

    /// Chooses the player's tier, which is the lowest until then.
    static void UpdateMaxTicket(int totalStat);

    static int CurrentMaxTicket();
    static int CurrentMaxTicketTier();

    /// The total stat from which the next tier applies.
    static int NextMaxTicketCondition();

    /// The maxima of the lowest and the highest tier.
    static int StartMaxTicket();
    static int LastMaxTicket();

    static int TicketTierCount();

    /// A tier outside the table counts as the nearest one.
    static int GetMaxTicketByTier(int tier);
    static int GetStartMaxTicketConditionByTier(int tier);
    static int GetNextMaxTicketConditionByTier(int tier) { return GetStartMaxTicketConditionByTier(tier + 1); }
    static bool IsLastMaxTicketTier(int tier) { return tier >= TicketTierCount() - 1; }
};

}  // namespace Program::Model::Service::Content
