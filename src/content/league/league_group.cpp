/*
 * Builds a league group from its entity and its members' statuses, then answers questions about
 * the members. Create drops null statuses and runs Setup, which derives the end time, the day, the
 * marbles and the ranked lists; the queries rely on that having happened. There is one list for
 * the totals and one for each composer of the current schedule, and GetUsers chooses between them.
 * The lookups by index, by id and for the player's own status go through it and pass on its null.
 */
#include <algorithm>

#include "content/composers/composer.h"
#include "content/league/league.h"
#include "content/league/league_schedule.h"
#include "content/settings/config.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "foundation/time/time_extension.h"
#include "net/status/net_stat.h"
#include "net/status/net_time.h"
#include "views/timing/view_timer.h"

namespace Program::Model::Service::Content {

using Engine::MakeShared;
using Engine::Shared;

namespace Time = Ext::TimeExtension;

namespace {

constexpr int64_t CONFIG_DAY_OFFSET_MINUTES = 2000301;

Shared<LeagueMarble> MarbleOf(int64_t code) {
    return MakeShared<LeagueMarble>(MVC::Model<int64_t, Domain::Asset::MarbleData>::Get(code));
}

}  // namespace

Shared<League> League::Create(GroupEntity groupEntity, Statuses statusEntities) {
    // Has to precede Setup, which dereferences the first status to read the marbles.
    std::erase(statusEntities, nullptr);
    if (!groupEntity) return nullptr;

    auto league = MakeShared<League>();
    league->Setup(std::move(groupEntity), std::move(statusEntities));
    return league;
}

// A league without an end time does not expire, nor does any while the network status is closed.
// An end equal to the current time already counts as expired.
bool League::IsExpired() const {
    return NetStat::IsOpened() && endAt_ && *endAt_ <= NetTime::Time();
}

Shared<Ext::Timer> League::GetTimer() const {
    const int64_t now = NetTime::TimeMs();
    // A missing end is read as now, and an end in the past is held at 0. With now at 2000, an end
    // of 5000 leaves 3000 ms and an end of 1500 leaves 0.
    const int64_t left = std::max<int64_t>(0, leagueGroup_->endAt.value_or(now) - now);
    return View::ViewTimer::CreateTimer(View::ViewTimer::Function::Network, now, left);
}

Shared<League::Marble> League::GetMarbleAtIndex(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(marbleList_, index);
}

// No composer means the totals. A composer without a list gives null rather than the totals, so
// callers must check.
Shared<League::UserList> League::GetUsers(ComposerId composerId) const {
    if (!composerId) return totalUsers_;

    const auto* users = Engine::FindValue(composerUsers_, *composerId);
    return users ? *users : nullptr;
}

Shared<LeagueRankData> League::GetRankDataAtIndex(int index, ComposerId composerId) const {
    const auto users = GetUsers(composerId);
    return users ? users->GetRankDataAtIndex(index) : nullptr;
}

Shared<League::User> League::GetUser(int64_t objectId, ComposerId composerId) const {
    const auto users = GetUsers(composerId);
    return users ? users->Get(objectId) : nullptr;
}

Shared<League::User> League::GetUserAtIndex(int index, ComposerId composerId) const {
    const auto entry = GetRankDataAtIndex(index, composerId);
    return entry ? entry->user : nullptr;
}

Shared<League::MyStatus> League::GetMyStatus(ComposerId composerId) const {
    const auto users = GetUsers(composerId);
    return users ? users->GetMyStatus() : nullptr;
}

Shared<League::User> League::GetMyStatusUser(ComposerId composerId) const {
    const auto mine = GetMyStatus(composerId);
    return mine ? mine->Status() : nullptr;
}

// Walks from the last index towards the first and skips null entries as well as ghosts. The result
// is null when the list is absent or holds nobody but ghosts.
Shared<League::User> League::GetLowestUserWithoutGhost(ComposerId composerId) const {
    for (int index = UserCount() - 1; index >= 0; --index) {
        if (auto user = GetUserAtIndex(index, composerId); user && !user->IsGhost()) return user;
    }
    return nullptr;
}

// Counts the members whose record for the music's composer was made with this very music. A null
// music, or a composer without a list in this group, gives 0.
int League::GetBestMusicUserCount(const Shared<Music>& music) const {
    const auto composer = music ? music->GetComposer() : nullptr;
    const auto users = composer ? GetUsers(composer->Code()) : nullptr;
    if (!users) return 0;

    return static_cast<int>(std::ranges::count_if(*users, [&](const auto& entry) {
        const auto record = entry->user->GetRecordAtComposerId(composer->Code());
        return record && record->music == music;
    }));
}

bool League::IsAllZeroScore(ComposerId composerId) const {
    // The totals list is walked even when a composer is given, because each user can report a
    // score by composer. A group without members counts as all zero.
    return std::ranges::none_of(*totalUsers_, [&](const auto& entry) { return entry->user->GetScore(composerId) > 0; });
}

void League::Setup(GroupEntity groupEntity, Statuses statusEntities) {
    leagueGroup_ = std::move(groupEntity);
    rawEntities_ = std::move(statusEntities);

    if (leagueGroup_->endAt) endAt_ = Time::MsToDateTime(*leagueGroup_->endAt);
    // The offset is taken off before the day is read, so an end at midnight belongs to the day
    // before: with an offset of 1, an end at 00:00 on the 5th gives 4.
    dayOfMonth_ = endAt_.value_or(Time::BaseTime()).AddMinutes(-Config::GetInteger(CONFIG_DAY_OFFSET_MINUTES, 1)).Day();

    // Every member carries the group's marbles; a group without members has none.
    if (!rawEntities_.empty()) SetupMarbles(*rawEntities_.front());
    SetupLists();
}

void League::SetupMarbles(const Domain::Entity::LeagueStatus& member) {
    marbleList_ = {MarbleOf(member.marbleId1), MarbleOf(member.marbleId2), MarbleOf(member.marbleId3)};
    // Only the three regular marbles are sorted; the bonus is appended afterwards and so stays at
    // index 3. Ids 7, 2 and 5 with bonus 1 end up as 2, 5, 7, 1.
    std::ranges::stable_sort(marbleList_, {}, &Marble::Code);
    marbleList_.push_back(MarbleOf(member.bonusMarbleId));
}

void League::SetupLists() {
    // The totals come first because every composer list is set up from them.
    totalUsers_ = MakeShared<UserList>();
    totalUsers_->Setup(rawEntities_, UserCount());
    totalUsers_->UpdateRankData();

    const auto schedule = LeagueSchedule::CurrentSchedule();
    // Without a current schedule the loop does not run, and GetUsers then gives null for every
    // composer.
    for (int index = 0; schedule && index < schedule->ComposerCount(); ++index) {
        const auto composer = schedule->GetComposerAtIndex(index);
        if (!composer) continue;

        const auto users = MakeShared<UserList>();
        users->SetupAtComposer(*totalUsers_, UserCount(), composer->Code());
        users->UpdateRankData();
        composerUsers_[composer->Code()] = users;
    }
}

}  // namespace Program::Model::Service::Content
