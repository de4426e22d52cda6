/*
 * Turns the request's time into day numbers and back, and gathers the instructions that go out to
 * the client.
 */
#include "server/game/world.h"

#include <chrono>

namespace Server {

// The offset goes in before the division, so days change at local midnight: at +3,600,000, 23:30
// on day 0 gives 88,200,000 / 86,400,000 = 1.
int64_t World::Today() const {
    return (now + catalogue.settings.zoneOffsetMs) / DAY;
}

int64_t World::EndOfDay(int64_t day) const {
    return (day + 1) * DAY - catalogue.settings.zoneOffsetMs;
}

const std::array<int64_t, 3>& World::LeagueComposers(int64_t day) const {
    // Only the day of the month picks the entry.
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    return catalogue.schedule.at(static_cast<unsigned>(date.day()));
}

void World::Push(const char* name, Array parameters) {
    pushes.push_back(Object{{"name", name}, {"params", std::move(parameters)}});
}

void World::PushReceipts(const std::vector<Receipt>& receipts) {
    Array list;
    for (const Receipt& receipt : receipts)
        list.push_back(Object{{"itemId", receipt.item}, {"quantity", receipt.quantity}, {"tag", receipt.tag}});
    if (!list.empty()) Push("itemTradeReceipt", std::move(list));
}

}  // namespace Server
