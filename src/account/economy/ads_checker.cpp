/*
 * Limits ticket adverts by a daily count kept in the profile, which is started afresh lazily, when
 * the limit is asked for, and not by a timer.
 */
#include "account/economy/ads_checker.h"

#include "account/profile/information.h"
#include "content/settings/config.h"
#include "net/status/net_time.h"

namespace Program::Model::Service::Content {

namespace {

constexpr int64_t CONFIG_DAILY_LIMIT = 17;
constexpr int64_t DAY_MS = 86'400'000;

/// The reset keeps its time of day, however many days have passed.
void UpdateLimit() {
    const auto info = Account::GetInfo();
    if (!info) return;

    // Whole days overdue, plus one, put the reset in the future again. At 2.5 days overdue the
    // division gives 2, so it moves 3 days and lies half a day ahead; at exactly 0 it moves one
    // day.
    const int64_t overdue = NetTime::TimeMs() - info->AdReset();
    if (overdue < 0) return;

    info->SetAdReset(info->AdReset() + (overdue / DAY_MS + 1) * DAY_MS);
    info->SetAdCount(0);
}

}  // namespace

class AdsChecker::_Singleton : public ISingleton {
public:
    const int limitAdCount = Config::GetInteger(CONFIG_DAILY_LIMIT, 0);
};

Engine::Shared<Core::ISingleton> AdsChecker::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool AdsChecker::IsAvailableByTicket() {
    return Account::Ticket() == 0;
}

bool AdsChecker::IsAvailableByLimit() {
    UpdateLimit();
    return Account::AdCount() < LimitAdCount();
}

int AdsChecker::LimitAdCount() {
    return Singleton().limitAdCount;
}

}  // namespace Program::Model::Service::Content
