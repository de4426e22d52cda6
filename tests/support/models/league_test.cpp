/*
 * Gives tests a league group by either of two routes. JoinLeague and LoadPlayers go through the
 * server and step frames until the answers are in, while Member and MakeGroup build one in memory
 * and make it current without a request. The ranking cache helpers write configuration rows and
 * then open the cache over them. PassTime keeps the clocks of server and client in agreement.
 */
#include "support/models/league_test.h"

#include "account/profile/account.h"
#include "content/ranking/cache/ranking_cache.h"
#include "foundation/models/model.h"
#include "net/records/config_data.h"
#include "net/status/net_time.h"

using namespace Program::Model;
using namespace Program::Model::Service;
using namespace Program::Model::Service::Content;
using Engine::MakeShared;

namespace Testing {
namespace {

constexpr int64_t RANKING_CACHE_ENABLED = 1555001;

// The row is new, so fields other than integerValue keep their defaults.
void Configure(int64_t id, int value) {
    const auto row = MakeShared<Domain::Asset::GameConfigData>();
    row->integerValue = value;
    MVC::Model<int64_t, Domain::Asset::GameConfigData>::Set(id, row);
}

}  // namespace

void LeagueTest::JoinLeague() {
    League::Join([](auto result) { EXPECT_EQ(result, League::JoinResult::Ok); });
    League::GetStatus([](auto result, const auto&) { EXPECT_EQ(result, League::GetStatusResult::Ok); });
    WaitForReplies();
}

// The callback shares ownership of the slot, so an answer that comes after the wait has thrown
// still writes to live memory. The answer's values fill Players in the order of its fields.
LeagueTest::Players LeagueTest::LoadPlayers(bool forceWrite) {
    const auto players = MakeShared<std::optional<Players>>();
    League::GetPlayers(forceWrite, [players](auto... answer) { *players = Players{answer...}; });
    game.WaitUntil([&] { return players->has_value(); }, 20s, "the group's players");
    return **players;
}

void LeagueTest::PassTime(std::chrono::milliseconds time) {
    server.AdvanceClock(time);
    // The server's clock must have moved by now, or the client would sync to the old time.
    NetTime::Resync({}, 10);
    WaitForReplies();
    game.Step();
}

void LeagueTest::EnableRankingCache() {
    constexpr int64_t MUSIC_SECONDS = 1555002, TOTAL_SECONDS = 1555003;
    Configure(RANKING_CACHE_ENABLED, 1);
    Configure(MUSIC_SECONDS, 60);
    Configure(TOTAL_SECONDS, 60);
    // Opening comes after the rows, since a service takes up changed rows only when it opens.
    RankingCache::Open();
}

void LeagueTest::DisableRankingCache() {
    Configure(RANKING_CACHE_ENABLED, 0);
    RankingCache::Open();
}

int64_t LeagueTest::Me() {
    return Account::GetUserObjectId();
}

LeagueTest::Status LeagueTest::Member(int64_t owner, std::optional<int> total, const std::string& nickname) {
    const auto member = MakeShared<Domain::Entity::LeagueStatus>();
    member->owner = owner;
    member->totalScore = total;
    member->updatedAt = TestServer::START_TIME;
    member->publicData = MakeShared<Domain::Entity::UserPublicData>();
    member->publicData->nickname = nickname;
    return member;
}

Engine::Shared<League> LeagueTest::MakeGroup(League::Statuses members, std::chrono::milliseconds timeLeft) {
    const auto group = MakeShared<Domain::Entity::LeagueGroup>();
    group->objectId = LEAGUE_ID;
    // Milliseconds on the client's synced clock: the default 12 hours add 43,200,000. A negative
    // timeLeft gives a group that has already ended.
    group->endAt = NetTime::TimeMs() + timeLeft.count();

    League::SetCurrentLeague(League::Create(group, std::move(members)));
    return League::CurrentLeague();
}

}  // namespace Testing
