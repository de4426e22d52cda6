#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton/singleton.h"

namespace Program::Model::Domain::Asset {
struct LeagueScheduleData;
}

namespace Program::Model::Service::Content {

class Composer;

/// The three composers that the league plays on one day of the month; and, through its static members, the calendar.
class LeagueSchedule : public Core::ContentsSingleton<LeagueSchedule> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    static int Count();
    /// Null for a day that the sheet lacks.
    static Engine::Shared<LeagueSchedule> GetSchedule(int64_t dayOfMonth);
    /// Today's by the server's clock; null also while the network status is closed.
    static Engine::Shared<LeagueSchedule> CurrentSchedule();

    explicit LeagueSchedule(Engine::Shared<Domain::Asset::LeagueScheduleData> row);

    const Engine::Shared<Domain::Asset::LeagueScheduleData>& UnsafeRawAccess() const { return assetModel_; }
    int64_t Code() const;
    int Day() const { return static_cast<int>(Code()); }

    /// Null out of range, and for a composer that the catalogue lacks.
    Engine::Shared<Composer> GetComposerAtIndex(int index) const;
    Engine::Shared<Composer> Composer1() const { return GetComposerAtIndex(0); }
    Engine::Shared<Composer> Composer2() const { return GetComposerAtIndex(1); }
    Engine::Shared<Composer> Composer3() const { return GetComposerAtIndex(2); }
    int ComposerCount() const { return static_cast<int>(composers_.size()); }

    bool IsInLeague(const Engine::Shared<Composer>& composer) const;
    /// 0 also for a composer who is not in the league today.
    int QueryIndexByComposer(const Engine::Shared<Composer>& composer) const;

    void Dispose() { composers_.clear(); }

private:
    Engine::Shared<Domain::Asset::LeagueScheduleData> assetModel_;
    std::vector<Engine::Shared<Composer>> composers_;
};

}  // namespace Program::Model::Service::Content
