/*
 * Plays league seasons against the test server, from joining through loading the players to
 * promotion or demotion. The tests need a fixed order of calls: join, load the players, let the
 * season run out, then end it, after which the players can't be loaded until the status is known
 * again. Replies arrive while the game runs, so each helper waits for them before it returns a
 * result. Further tests replace single replies to see how failures, empty results, late answers
 * and the ranking cache are handled.
 */
#include "account/economy/reward.h"
#include "account/postbox/post_message.h"
#include "account/store/store.h"
#include "content/composers/composer.h"
#include "content/league/feed/league_feed.h"
#include "content/league/league_schedule.h"
#include "content/music/music_status.h"
#include "content/ranking/cache/ranking_cache.h"
#include "foundation/io/storage.h"
#include "net/api/league.h"
#include "net/http/http_client.h"
#include "platform/engine/scene/time.h"
#include "support/models/league_plays.h"
#include "support/models/league_test.h"

using namespace Program::Model;
using namespace Program::Model::Service;
using namespace Program::Model::Service::Content;

namespace Testing {
namespace {

// The same route serves to replace replies and to count requests.
constexpr const char* PLAYERS = "League/getGroupPlayers";

class Season : public LeagueTest {
protected:
    using SeasonEnd = std::tuple<League::SeasonOffResult, std::optional<int64_t>, int>;

    /// Takes the lead, and logs in again to catch up.
    void PlayEveryComposer() {
        ReportPerfectLeaguePlays(game, server);
        // Rewards left over from the plays would be credited together with the season's prize and
        // distort the count of diamonds.
        Reward::Clear();
        LogIn();
    }

    // Returns the result, the new tier and the change of tier. The callback writes to a local
    // variable by reference, so the replies must be in before the function returns.
    SeasonEnd EndSeason() {
        SeasonEnd end;
        League::SeasonOff([&end](auto... answer) { end = {answer...}; });
        WaitForReplies();
        return end;
    }

    static void CreditRewards() {
        while (Reward::HasReward()) Store::ApplyProvide(Reward::PopFirst());
    }
};

TEST_F(Season, JoiningGivesAGroupOfTenAndItsFeed) {
    EXPECT_EQ(League::VerifySchedule(), League::VerifyScheduleResult::Ok);
    EXPECT_EQ(Answer<League::GetStatusResult>(&League::GetStatus), League::GetStatusResult::NotJoinedLeague);
    // Players can't be loaded before a status shows that the player belongs to a group, so this
    // comes ahead of JoinLeague.
    EXPECT_EQ(LoadPlayers().result, League::GetPlayersResult::RequireToGetStatus);

    JoinLeague();
    const auto [result, league, fromCache] = LoadPlayers();
    ASSERT_EQ(result, League::GetPlayersResult::Ok);
    EXPECT_TRUE(League::IsJoining());
    EXPECT_EQ(league->RawEntity()->count, 10);
    EXPECT_EQ(league->GetMyStatus()->Rank(), 8);
    EXPECT_TRUE(league->GetUserAtIndex(8)->IsGhost());
    EXPECT_EQ(league->DayOfMonth(), 15);
    // Twelve hours are left in the season. The five seconds of tolerance allow for the time that
    // passes during the calls.
    EXPECT_NEAR(league->GetTimer()->GetDurationMs(), 12 * 3'600'000, 5000);

    ASSERT_TRUE(RankingCache::Enabled()) << "the game's own configuration turns the cache on";
    EXPECT_EQ(LeagueFeed::GetActiveLogFeeds().size(), 7u);

    // Joining a second time is turned down, and the balances are checked after it.
    EXPECT_EQ(Answer<League::JoinResult>(&League::Join), League::JoinResult::AlreadyJoined);
    ExpectBalancesOfFreshLogin();
}

TEST_F(Season, AnAnswersFeedIsTakenUpOnlyWithTheRankingCache) {
    JoinLeague();
    const struct {
        bool cacheEnabled;
        size_t activeFeeds;
    } cases[] = {{false, 0}, {true, 7}};

    for (const auto& [cacheEnabled, activeFeeds] : cases) {
        SCOPED_TRACE(cacheEnabled ? "with the cache" : "without the cache");
        cacheEnabled ? EnableRankingCache() : DisableRankingCache();
        // Opening the feed again clears what the join or the previous round left there, so the
        // count comes from this round's answer alone.
        LeagueFeed::Open();

        // Forced loading passes over the cache, so both rounds get their players from the server.
        // The round without the cache runs first, before the other one writes the file checked
        // below.
        const Players players = LoadPlayers(/*forceWrite=*/true);
        ASSERT_EQ(players.result, League::GetPlayersResult::Ok);
        EXPECT_EQ(League::CurrentLeague(), players.league);
        EXPECT_EQ(LeagueFeed::GetLeague(), cacheEnabled ? players.league : nullptr);
        EXPECT_EQ(LeagueFeed::GetActiveLogFeeds().size(), activeFeeds);
        EXPECT_EQ(Ext::IO::Storage::Exists(RankingCache::ToPath("league_total/1.csv")), cacheEnabled);
    }
}

TEST_F(Season, TheWinnerIsPromotedAndPaid) {
    JoinLeague();
    PlayEveryComposer();
    ASSERT_EQ(Answer<League::GetStatusResult>(&League::GetStatus), League::GetStatusResult::Ok);
    EXPECT_EQ(Account::GetMyMusicStatus()->GetLeagueRecordBundle().GetRecordCount(), 3);

    // Thirteen hours go past the twelve that were left. The group can still be read, but as that
    // of an old season.
    PassTime(13h);
    const Players last = LoadPlayers();
    ASSERT_EQ(last.result, League::GetPlayersResult::OkAsOldSeason);
    EXPECT_FALSE(League::IsJoining());
    EXPECT_EQ(last.league->GetMyStatus()->Rank(), 1);
    EXPECT_EQ(Answer<League::TakeComfortTicketResult>(&League::TakeComfortTicket),
              League::TakeComfortTicketResult::Except);

    // The winner moves up from tier 0 to tier 1. Ending the season again changes nothing and gives
    // no tier.
    EXPECT_EQ(EndSeason(), SeasonEnd(League::SeasonOffResult::Ok, 1, 1));
    EXPECT_EQ(LoadPlayers().result, League::GetPlayersResult::RequireToGetStatus);
    EXPECT_EQ(EndSeason(), SeasonEnd(League::SeasonOffResult::AlreadyOffLeague, {}, 0));

    // The balance is taken before the gifts are claimed, so the difference at the end is the prize
    // for rank 1 in tier 0.
    const int diamonds = Account::InAppCash();
    Answer<PostMessage::UpdateResult>([](auto done) { PostMessage::Update(/*useCache=*/false, done); });
    for (const auto& gift : PostMessage::GetMessages({}, PostMessage::PostMessageType::Gift)) {
        // Claiming only queues the reward; CreditRewards then adds it to the account.
        Answer<PostMessage::ClaimItemResult>([&](auto done) { PostMessage::ClaimItem(gift->ObjectId(), done); });
    }
    CreditRewards();
    EXPECT_EQ(Account::InAppCash(), diamonds + League::GetBenefitList(0)->Get(1)->GetProvide(0)->Quantity());
    ExpectBalancesOfFreshLogin();

    JoinLeague();
    EXPECT_EQ(LoadPlayers().league->Tier(), 1);
}

TEST_F(Season, AnIdlePlayerIsDemoted) {
    // The player starts in tier 6 and makes no plays, so the season ends in tier 5 with a change
    // of -1.
    server.SetLeagueTier(6);
    JoinLeague();
    PassTime(13h);

    EXPECT_EQ(EndSeason(), SeasonEnd(League::SeasonOffResult::Ok, 5, -1));
    CreditRewards();
    ExpectBalancesOfFreshLogin();
}

TEST_F(Season, ComfortTicketsKeepTheirPlacesInTheAnswer) {
    const auto take = [this](const char* reply) {
        // The replaced reply serves one request, so each call of take has to set its own.
        server.Faults().Set("League/takeComfortTicket", Fault::Reply(reply).Once());
        std::vector<std::optional<int64_t>> senders;
        League::TakeComfortTicketResult result{};
        League::TakeComfortTicket([&](auto answer, const League::ComfortTickets& tickets) {
            result = answer;
            for (const auto& ticket : tickets)
                senders.push_back(ticket ? std::optional(ticket->senderId) : std::nullopt);
        });
        WaitForReplies();
        return std::pair(result, senders);
    };
    using Senders = std::vector<std::optional<int64_t>>;
    using enum League::TakeComfortTicketResult;

    // A null ticket stays in the list, so the others keep their positions. When the reply reports
    // a failure, the list is as long as the one sent but holds only empty places.
    EXPECT_EQ(take(R"({"code":100,"result":[{"sender":501},null,{"sender":502}]})"),
              std::pair(Ok, Senders{501, std::nullopt, 502}));
    EXPECT_EQ(take(R"({"code":1,"result":[{"sender":501},{"sender":502}]})"),
              std::pair(Except, Senders{std::nullopt, std::nullopt}));
    EXPECT_EQ(take(R"({"code":100,"result":null})"), std::pair(Ok, Senders{}));
}

TEST_F(Season, ASuccessWithoutAListIsAnEmptyList) {
    JoinLeague();
    const auto answerNull = [this](const char* route) {
        server.Faults().Set(route, Fault::Reply(R"({"code":100,"result":null})").Once());
    };

    // The two routes behave differently on null: without a group status the call fails, while
    // without the list of statuses it succeeds and the player has no records.
    answerNull("League/getGroupStatus");
    EXPECT_EQ(Answer<League::GetStatusResult>(&League::GetStatus), League::GetStatusResult::Except);
    answerNull("League/getStatus");
    EXPECT_EQ(Answer<League::GetStatusResult>(&League::GetStatus), League::GetStatusResult::Ok);
    EXPECT_EQ(Account::GetMyMusicStatus()->GetLeagueRecordBundle().GetRecordCount(), 0);

    // A missing result and an empty list of players both give a group with nobody in it, not a
    // null one, and it becomes the current group.
    for (const char* reply : {R"({"code":100,"result":null})", R"({"code":100,"result":{"groupPlayers":[]}})"}) {
        server.Faults().Set(PLAYERS, Fault::Reply(reply).Once());
        const Players players = LoadPlayers();
        EXPECT_EQ(players.result, League::GetPlayersResult::Ok) << reply;
        ASSERT_TRUE(players.league) << reply;
        EXPECT_EQ(players.league->UserCount(), 0);
        EXPECT_EQ(players.league->GetMarbleCount(), 0);
        EXPECT_EQ(League::CurrentLeague(), players.league);
    }

    answerNull("League/seasonOff");
    EXPECT_EQ(EndSeason(), SeasonEnd(League::SeasonOffResult::EmptyStatus, {}, 0));
}

TEST_F(Season, PlayersThatComeTooLateAreStillTakenUp) {
    JoinLeague();
    Program::Core::Web::HttpClient::SetSuspended(true);

    const float start = Engine::Time::Now();
    // With the network suspended the caller gets its answer after 15 seconds of game time. The
    // request itself lives on, and its reply is used once the network resumes, though the caller
    // has already been told Except.
    EXPECT_EQ(LoadPlayers().result, League::GetPlayersResult::Except);
    EXPECT_NEAR(Engine::Time::Now() - start, 15, 0.1);
    EXPECT_FALSE(League::CurrentLeague());

    Program::Core::Web::HttpClient::SetSuspended(false);
    WaitForReplies();
    EXPECT_TRUE(League::IsJoining());
}

TEST_F(Season, RepliesAreDroppedOnceTheServiceHasReopened) {
    JoinLeague();
    League::GetPlayers(false, [](auto...) { ADD_FAILURE(); });
    League::GetStatus([](auto...) { ADD_FAILURE(); });

    League::Open();
    // Sixteen seconds are longer than the 15 after which a request is given up, so a callback from
    // a late timeout would show up here as well.
    game.Run(16s);
    EXPECT_FALSE(League::CurrentLeague());
}

TEST_F(Season, TheCachedGroupServesUntilTheSeasonEnds) {
    JoinLeague();
    // This leaves about 30 seconds of the season: enough for the loads from the cache, and short
    // enough for the 31 seconds below to pass its end.
    PassTime(12h - 30s);
    EnableRankingCache();
    const Players fresh = LoadPlayers();
    const int feeds = LeagueFeed::FeedsCount();

    const Players cached = LoadPlayers();
    ASSERT_TRUE(cached.fromCache);
    // The count covers both loads, so the second one sent no request.
    EXPECT_EQ(server.Requests().Count(PLAYERS), 1);
    EXPECT_EQ(Engine::Join("", cached.league->RawEntities()), Engine::Join("", fresh.league->RawEntities()));
    EXPECT_EQ(cached.league->RawEntity()->ToString(), fresh.league->RawEntity()->ToString());
    EXPECT_TRUE(cached.league->GetUserAtIndex(9)->IsGhost());
    EXPECT_EQ(LeagueFeed::FeedsCount(), feeds);

    Ext::IO::Storage::Lines lines;
    Ext::IO::Storage::ReadAllLines(RankingCache::ToPath("league_total/1.csv"), lines);
    // That is one line more than the ten members. The first has 15 fields and the last 27, so a
    // field added to or taken from the stored records shows up here.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(std::ranges::count(lines.front(), ','), 14);
    EXPECT_EQ(std::ranges::count(lines.back(), ','), 26);

    EXPECT_FALSE(LoadPlayers(/*forceWrite=*/true).fromCache);
    PassTime(31s);
    EXPECT_FALSE(LoadPlayers().fromCache);
}

}  // namespace
}  // namespace Testing
