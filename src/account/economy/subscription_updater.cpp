/*
 * Measures once per update how long the membership still runs, and tells observers when that time
 * or the membership itself changes. Update measures and SetRemainMs stores and publishes;
 * switching off goes through the same setter with 0.
 */
#include "account/economy/subscription_updater.h"

#include <cmath>

#include "account/profile/information.h"
#include "core/observer/observer.h"
#include "net/status/net_time.h"

namespace Program::Model::Service::Content {

namespace {

constexpr int64_t NOT_SUBSCRIBING = -1;

int64_t MeasureRemainMs() {
    const auto info = Account::GetInfo();
    // This comes before the membership check, so a missing account or clock reads as 0 and not as
    // NOT_SUBSCRIBING.
    if (!info || !NetTime::IsSynced()) return 0;
    if (!info->IsSubscribing()) return NOT_SUBSCRIBING;
    return std::llround((info->GetSubscriptionExpireDate() - NetTime::Time()).TotalMilliseconds());
}

}  // namespace

class SubscriptionUpdater::_Singleton : public ISingleton {
public:
    bool enabled = true;
    int64_t remainMs = 0;
    bool subscribing = false;  ///< As last published.

    void SetRemainMs(int64_t ms) {
        // The new value is stored before observers are told, so one that calls RemainMs already
        // reads it.
        if (std::exchange(remainMs, ms) != ms) Core::Observer::Notify(remainKey_, ms);

        const bool member = Account::IsSubscribing();
        if (std::exchange(subscribing, member) != member) Core::Observer::Notify("account.subscribing", member);
    }

private:
    const std::string remainKey_ = "account.subscription.updatedms";  ///< Made once: it is published every frame.
};

Engine::Shared<Core::ISingleton> SubscriptionUpdater::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool SubscriptionUpdater::Enabled() {
    return Singleton().enabled;
}

void SubscriptionUpdater::SetEnabled(bool enabled) {
    Singleton().enabled = enabled;
    if (!enabled) HoldSingleton()->SetRemainMs(0);
}

int64_t SubscriptionUpdater::RemainMs() {
    return Singleton().remainMs;
}

void SubscriptionUpdater::Update() {
    // While off, nothing is measured, and a membership change waits for the next SetRemainMs.
    if (Enabled()) HoldSingleton()->SetRemainMs(MeasureRemainMs());
}

}  // namespace Program::Model::Service::Content
