/*
 * Holds the league's calendar and tells which composers are played on a given day. The singleton
 * reads the sheet when it opens and maps each day to a schedule; CurrentSchedule picks the entry
 * for the network clock's day. A schedule resolves its composers once, in its constructor, and its
 * queries search that list.
 */
#include "content/league/league_schedule.h"

#include <algorithm>

#include "content/composers/composer.h"
#include "foundation/models/model.h"
#include "net/records/league_data.h"
#include "net/status/net_stat.h"
#include "net/status/net_time.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

using Domain::Asset::LeagueScheduleData;
using Engine::Shared;

class LeagueSchedule::_Singleton : public ISingleton {
public:
    Engine::OrderedMap<int64_t, Shared<LeagueSchedule>> map;  ///< By day of the month.

    void OpenSingleton() override {
        for (const auto& row : MVC::Model<int64_t, LeagueScheduleData>::Values()) {
            // The row's code is the day of the month and thus the key; a later row for the same
            // day replaces the earlier one.
            map[row->code] = Engine::MakeShared<LeagueSchedule>(row);
        }
    }
};

Shared<Core::ISingleton> LeagueSchedule::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

int LeagueSchedule::Count() {
    return static_cast<int>(Singleton().map.size());
}

Shared<LeagueSchedule> LeagueSchedule::GetSchedule(int64_t dayOfMonth) {
    const auto* schedule = Engine::FindValue(Singleton().map, dayOfMonth);
    return schedule ? *schedule : nullptr;
}

Shared<LeagueSchedule> LeagueSchedule::CurrentSchedule() {
    RequireOpen();
    return NetStat::IsOpened() ? GetSchedule(NetTime::DayOfMonth()) : nullptr;
}

// A composer that is not found still takes up its slot, so index 0 to 2 always matches composerId1
// to composerId3 until Dispose empties the list.
LeagueSchedule::LeagueSchedule(Shared<LeagueScheduleData> row)
    : assetModel_(std::move(row)),
      composers_{Composer::Get(assetModel_->composerId1), Composer::Get(assetModel_->composerId2),
                 Composer::Get(assetModel_->composerId3)} {}

int64_t LeagueSchedule::Code() const {
    return assetModel_->code;
}

Shared<Composer> LeagueSchedule::GetComposerAtIndex(int index) const {
    // After Dispose the count is 0, so every index gives null.
    return index >= 0 && index < ComposerCount() ? composers_[index] : nullptr;
}

bool LeagueSchedule::IsInLeague(const Shared<Composer>& composer) const {
    return std::find(composers_.begin(), composers_.end(), composer) != composers_.end();
}

int LeagueSchedule::QueryIndexByComposer(const Shared<Composer>& composer) const {
    const auto found = std::find(composers_.begin(), composers_.end(), composer);
    // The second composer gives 1. As 0 can mean the first composer or none, ask IsInLeague when
    // the difference matters.
    return found == composers_.end() ? 0 : static_cast<int>(found - composers_.begin());
}

}  // namespace Program::Model::Service::Content
