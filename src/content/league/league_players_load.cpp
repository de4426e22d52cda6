/*
 * Fetches the members of the player's group and makes the outcome the current league. GetPlayers
 * needs a kept group entity; it tries the ranking cache unless a write is forced or the cache is
 * disabled, and turns to the server when the cache has nothing. On the server path a coroutine and
 * the reply share one PlayersLoad: the reply fills in the league and result and marks it done, and
 * the coroutine polls for that before it calls back.
 */
#include "content/league/feed/league_feed.h"
#include "content/league/ghosts/public_user.h"
#include "content/league/league_state.h"
#include "content/ranking/cache/ranking_cache.h"
#include "content/while_open.h"
#include "foundation/time/time_extension.h"
#include "net/api/league.h"
#include "net/status/net_time.h"
#include "platform/engine/scene/time.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

namespace {

using Members = Api::Http::List<Domain::Entity::LeagueStatus>;
using Feeds = Api::Http::List<Domain::Entity::LeagueFeedEntity>;
using Result = League::GetPlayersResult;

/// Shared by the waiting task and the reply, which is still applied when the task has given up.
struct PlayersLoad {
    League::GroupEntity group;
    Engine::DateTime requestedAt;
    // Holds until a reply has been applied, so giving up before then reports Except with a null
    // league.
    Result result = Result::Except;
    Shared<League> league;
    bool done = false;
};

// Pads the members towards GROUP_SIZE and then rewrites the count in the shared group entity to
// match. A group without an end uses the time of the request instead.
void FillWithGhosts(const PlayersLoad& load, League::Statuses& members) {
    auto& group = *load.group;
    const int64_t endAt = group.endAt.value_or(Ext::TimeExtension::DateTimeToUnixTimeMs(load.requestedAt));

    PublicUser::FillLeagueStatuses(static_cast<int64_t>(group.tier), group.objectId, League::GROUP_SIZE, endAt, members,
                                   PublicUser::ScorePattern(group.objectId, League::GROUP_SIZE));
    group.count = static_cast<int>(members.size());
}

void ApplyPlayers(const Shared<PlayersLoad>& load, League::Statuses members, LeagueFeed::Entities feeds) {
    // Nulls must go before the ghosts are added, or they would be counted as members in
    // group.count.
    std::erase(members, nullptr);
    if (League::Singleton().useFakeUserData) FillWithGhosts(*load, members);
    load->league = League::Create(load->group, std::move(members));
    // The league can be dereferenced here because Create gives null only for a null group, which
    // GetPlayers has already turned away.
    load->result = load->league->IsExpired() ? Result::OkAsOldSeason : Result::Ok;
    League::SetCurrentLeague(load->league);

    // Without the ranking cache the answer's feed records are left unapplied.
    if (!RankingCache::Enabled()) {
        load->done = true;
        return;
    }

    // Marks the load done only after the cache write has called back and the feeds are applied, so
    // a caller not cut off by the time limit finds both in place.
    const auto finish = [load, feeds = std::move(feeds)](bool /*cached*/) {
        LeagueFeed::UpdateFromNet(load->league, feeds);
        load->done = true;
    };
    RankingCache::Overwrite(load->league, load->requestedAt, load->league->EndAt().value_or(load->requestedAt),
                            WhileOpen<League>(finish));
}

void RequestPlayers(const Shared<PlayersLoad>& load) {
    const auto onReply = [load](const Api::Http::Handle& handle, const Members& members, const Feeds& feeds) {
        if (!Api::Http::IsSuccess(handle)) return;
        ApplyPlayers(load, members.value_or(League::Statuses()), feeds.value_or(LeagueFeed::Entities()));
    };
    Api::Http::League::getGroupPlayers(WhileOpen<League>(onReply));
}

Engine::Routine AwaitPlayers(Shared<PlayersLoad> load, League::GetPlayersCallback callback) {
    // Remembered before the request, so that a change at any point during the wait is noticed.
    const int generation = League::Generation();
    const double deadline = Engine::Time::PreciseNow() + League::Singleton().loadTimeLimit;

    RequestPlayers(load);
    while (!load->done) {
        // Passing the deadline ends the loop only after one more yield. Whatever the reply has
        // stored by then is reported, so a league already applied still comes back with its own
        // result even if the cache write is pending.
        if (Engine::Time::PreciseNow() >= deadline) load->done = true;

        co_yield {};
        // Checked after every yield, the last one included; when the generation has changed, the
        // callback is dropped without a call.
        if (League::Generation() != generation) co_return;
    }
    callback(load->result, load->league, /*fromCache=*/false);
}

void LoadFromServer(League::GroupEntity group, League::GetPlayersCallback callback) {
    auto load = Engine::MakeShared<PlayersLoad>();
    load->group = std::move(group);
    // Taken before the request is sent; it later goes to the cache with the league and stands in
    // for a missing end.
    load->requestedAt = NetTime::RealTime();
    Ext::Quelt3D::CoroutineTaskManager::AddTask(AwaitPlayers(std::move(load), std::move(callback)));
}

}  // namespace

void League::GetPlayers(bool forceWrite, GetPlayersCallback callback) {
    const GroupEntity group = Singleton().keepLeagueGroupEntity;
    if (!group) return callback(Result::RequireToGetStatus, nullptr, /*fromCache=*/false);
    if (forceWrite || !RankingCache::Enabled()) return LoadFromServer(group, std::move(callback));

    const auto onRead = [group, callback = std::move(callback)](const Shared<League>& cached) {
        // A cache miss continues with the group captured when GetPlayers was called, not with
        // whatever is kept by now.
        if (!cached) return LoadFromServer(group, callback);

        SetCurrentLeague(cached);
        LeagueFeed::UpdateFromCache(cached);
        callback(Result::Ok, cached, /*fromCache=*/true);
    };
    RankingCache::ReadByLeagueTotal(WhileOpen<League>(onRead));
}

}  // namespace Program::Model::Service::Content
