/*
 * Turns elapsed server time into free tickets, up to a maximum that depends on the player's tier.
 * Opening loads the tiers in ascending order, UpdateMaxTicket picks one by total stat, and each
 * enabled Update lets Recharge credit what is due and publishes the wait that is left. The tier
 * lookups all end in TierAt, which copes with an empty table and with indexes outside it.
 */
#include "account/economy/ticket_charger.h"

#include <algorithm>

#include "account/profile/information.h"
#include "account/store/store.h"
#include "content/settings/config.h"
#include "core/observer/observer.h"
#include "foundation/models/model.h"
#include "foundation/time/time_extension.h"
#include "net/status/net_time.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Core::Observer;
using Domain::Asset::TicketBonusData;

namespace {

// The key of the setting, not a length of time.
constexpr int64_t CONFIG_TERM_SECONDS = 8;

// The defaults stand in for an empty table: a maximum of one ticket from stat 0.
struct Tier {
    int totalStat = 0;
    int maxTicket = 1;
};

}  // namespace

class TicketCharger::_Singleton : public ISingleton {
public:
    bool enabled = true;
    const int64_t termMs = Ext::TimeExtension::SecToMs(Config::GetInteger(CONFIG_TERM_SECONDS, 600));
    int64_t remainMs = 0;

    std::vector<Tier> tiers;  ///< By ascending stat.
    // Empty until UpdateMaxTicket runs. CurrentMaxTicketTier then reads it as tier 0,
    // NextMaxTicketCondition as the step before tier 0.
    std::optional<int> currentIndex;

    void OpenSingleton() override {
        for (const auto& row : MVC::Model<int64_t, TicketBonusData>::Values()) {
            tiers.push_back({row->totalStat, row->maxTicket});
        }
        // UpdateMaxTicket searches by halves and needs this order.
        std::ranges::stable_sort(tiers, {}, &Tier::totalStat);

        if (tiers.empty()) {
            Engine::Log::Warning("TICKET_CHARGER:MIN_IS_NULL");
            Engine::Log::Warning("TICKET_CHARGER:MAX_IS_NULL");
        }
    }

    Tier TierAt(int index) const {
        // The empty check must come first, since clamping to an upper bound of -1 would be
        // undefined.
        return tiers.empty() ? Tier{} : tiers[std::clamp(index, 0, static_cast<int>(tiers.size()) - 1)];
    }

    void SetRemainMs(int64_t ms) {
        if (std::exchange(remainMs, ms) != ms) Observer::Notify(remainKey_, ms);
    }

    /// Credits the tickets that are due, and gives the time until the next.
    int64_t Recharge(Account::Information& info) const {
        const int maximum = CurrentMaxTicket();
        // The check on the term also guards the division below.
        if (info.Ticket() >= maximum || termMs <= 0) return 0;

        const int64_t now = NetTime::TimeMs();
        const int64_t due = std::min<int64_t>((now - info.TicketLastCharge()) / termMs, maximum - info.Ticket());
        if (due > 0) {
            // Moves on by whole terms and not to now, so a started term is kept. With a term of
            // 600000 ms, 1500000 ms elapsed and room for four tickets, two are due and 300000 ms
            // still count towards the third.
            info.SetTicketLastCharge(info.TicketLastCharge() + due * termMs);
            Store::ApplyProvide(Domain::Asset::ItemData::CODE_TICKET, static_cast<int>(due),
                                Store::GainSourceType::FreeCharged);
        }
        // The count is read again, because the credit may have filled it.
        return info.Ticket() < maximum ? info.TicketLastCharge() + termMs - now : 0;
    }

private:
    const std::string remainKey_ = "ticketcharger.updatedms";  ///< Made once: it is published every frame.
};

Engine::Shared<Core::ISingleton> TicketCharger::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool TicketCharger::Enabled() {
    return Singleton().enabled;
}

void TicketCharger::SetEnabled(bool enabled) {
    Singleton().enabled = enabled;
    if (!enabled) HoldSingleton()->SetRemainMs(0);
}

int64_t TicketCharger::TermMs() {
    return Singleton().termMs;
}

int64_t TicketCharger::RemainMs() {
    return Singleton().remainMs;
}

void TicketCharger::Update() {
    const auto self = HoldSingleton();
    if (!self->enabled) return;

    const auto info = Account::GetInfo();
    self->SetRemainMs(info && NetTime::IsSynced() ? self->Recharge(*info) : 0);
}

void TicketCharger::UpdateMaxTicket(int totalStat) {
    _Singleton& self = Singleton();
    // Counts the tiers whose stat is reached. With stats 0, 100 and 300, a total of 100 reaches
    // two and selects index 1; a total below the first tier is raised to index 0.
    const auto reached = std::ranges::upper_bound(self.tiers, totalStat, {}, &Tier::totalStat) - self.tiers.begin();
    self.currentIndex = std::max(static_cast<int>(reached) - 1, 0);
    Observer::Notify("ticketcharger.updatedmax", CurrentMaxTicket());
}

int TicketCharger::CurrentMaxTicket() {
    return GetMaxTicketByTier(CurrentMaxTicketTier());
}

int TicketCharger::CurrentMaxTicketTier() {
    return Singleton().currentIndex.value_or(0);
}

int TicketCharger::NextMaxTicketCondition() {
    // Before a tier is chosen this gives the stat of tier 0. In the last tier it gives that tier's
    // own stat, since TierAt clamps.
    return GetNextMaxTicketConditionByTier(Singleton().currentIndex.value_or(-1));
}

int TicketCharger::StartMaxTicket() {
    return GetMaxTicketByTier(0);
}

int TicketCharger::LastMaxTicket() {
    return GetMaxTicketByTier(TicketTierCount() - 1);
}

int TicketCharger::TicketTierCount() {
    return static_cast<int>(Singleton().tiers.size());
}

int TicketCharger::GetMaxTicketByTier(int tier) {
    return Singleton().TierAt(tier).maxTicket;
}

int TicketCharger::GetStartMaxTicketConditionByTier(int tier) {
    return Singleton().TierAt(tier).totalStat;
}

}  // namespace Program::Model::Service::Content
