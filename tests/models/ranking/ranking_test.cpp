/*
 * Covers loading ranking pages from the server and keeping first pages in cache files. A load is
 * given the callback made by Note, which stores the result and the group in the fixture, and
 * Outcome waits for it; Cached reads the file through RankingCache in the same way. The timed
 * tests hold replies back to see what the time limit does. The cache tests switch the cache on
 * with EnableRankingCache, except for the one that runs on the game's own configuration.
 */
#include "content/ranking/ranking.h"

#include "account/profile/account.h"
#include "content/music/music.h"
#include "content/ranking/cache/ranking_cache.h"
#include "content/tour/tour.h"
#include "content/tour/tour_package.h"
#include "core/errors/except_handler.h"
#include "foundation/io/storage.h"
#include "net/http/http_client.h"
#include "net/status/net_time.h"
#include "platform/runtime/utf8.h"
#include "support/models/league_test.h"

using namespace Program::Model;
using namespace Program::Model::Service;
using namespace Program::Model::Service::Content;
using Engine::Shared;

namespace Testing {
namespace {

using Result = Ranking::LoadGroupResult;
using Results = std::vector<Result>;
namespace Storage = Ext::IO::Storage;

constexpr const char* MY_RANK = "CollectionGame/getMyRank";
constexpr const char* PAGE = "CollectionGame/getRanking";
constexpr PatternType HARD = PatternType::Hard;

class Rankings : public LeagueTest {
protected:
    /// The first piece's ranking runs past a page.
    static int64_t Chart() { return std::ranges::min(Music::Musics(), {}, &Music::Code)->Item(HARD)->Code(); }

    // Clears the results when the callback is made, not when it runs, so a load starts with none.
    // Each call then appends, which lets a test notice a second callback.
    Ranking::LoadGroupCallback Note() {
        results.clear();
        return [this](Result result, const Shared<Ranking::Group>& loaded) {
            results.push_back(result);
            group = loaded;
        };
    }

    Result Outcome() {
        game.WaitUntil([this] { return !results.empty(); }, 10s, "the ranking");
        return results.back();
    }

    // Without a pageIndex the load opens the page that holds the player's rank; a number asks for
    // that page.
    Result Load(std::optional<int> pageIndex, bool force = false, bool useGetMyRank = true) {
        Ranking::Music::LoadGroup(/*useTimeout=*/false, force, useGetMyRank, pageIndex, Chart(), HARD, Note());
        return Outcome();
    }

    void ReplyOnce(const char* route, const std::string& result) {
        server.Faults().Set(route, Fault::Reply(R"({"code":100,"result":)" + result + "}").Once());
    }

    Shared<Ranking::Group> Cached() {
        results.clear();
        // The cache hands over only a group, so bind_front fills in the Ok. A miss therefore shows
        // as a null group and not in the result.
        RankingCache::ReadByMusic(Chart(), HARD, std::bind_front(Note(), Result::Ok));
        Outcome();
        return group;
    }

    static std::string CacheFile() { return RankingCache::ToPath(RankingCache::ToMusicId(Chart(), HARD)); }

    Results results;
    Shared<Ranking::Group> group;
};

TEST_F(Rankings, LoadPageByPage) {
    ASSERT_EQ(Load({}), Result::Ok);
    EXPECT_EQ(group->GetPage()->Count(), Ranking::RankLimitPerPage());
    EXPECT_TRUE(group->GetMyRank()->IsUnRanked());
    EXPECT_FALSE(group->IsLast());

    // Pages count from zero and ranks from one, so page n begins with rank n * limit + 1. The
    // lowest rank gives the last page, and the page after it is Empty.
    const auto lastPage = Ranking::GetPageIndex(group->GetMyRank()->Count());
    ASSERT_EQ(Load(lastPage), Result::Ok);
    EXPECT_EQ(group->GetPage()->Item(0)->Rank(), lastPage * Ranking::RankLimitPerPage() + 1);
    EXPECT_TRUE(group->IsLast());

    EXPECT_EQ(Load(lastPage + 1), Result::Empty);
}

TEST_F(Rankings, OpenOnThePlayersPageAndTakeTheRankFromIt) {
    // Rank 160 lies on the second page, whose Index() is the offset 100. The player is the second
    // row there, so the rank becomes 100 + 2 = 102 and replaces the 160 received.
    ReplyOnce(MY_RANK, "[160,1000]");
    ReplyOnce(PAGE, Engine::Format(R"([{{"owner":9001}},{{"owner":{0}}}])", Me()));

    ASSERT_EQ(Load({}), Result::Ok);
    EXPECT_EQ(group->GetPage()->Index(), 100);
    EXPECT_EQ(group->GetMyRank()->Rank(), 102);
    // 102 of 1000 is a little over ten percent, rounded up.
    EXPECT_EQ(group->GetMyRank()->CeilPercent(), 11);

    // Rank 100 is the last one on page 0, as (100 - 1) / 100 is 0.
    EXPECT_EQ(Ranking::GetPageIndex(100), 0);
    // 16'777'299 / 100 gives 167'772. A float would round 16'777'299 to 16'777'300 and give
    // 167'773.
    EXPECT_EQ(Ranking::GetPageIndex(16'777'300), 167'772) << "past what a float holds exactly";
    EXPECT_EQ(Ranking::MyRank::CalcRate(1, 1), 0);
}

TEST_F(Rankings, TellWhichStepFailed) {
    Implement::ExceptHandler::SetEnabled(false);

    // One number where the rank and the number of players are expected.
    ReplyOnce(MY_RANK, "[7]");
    EXPECT_EQ(Load(0), Result::QueryMyRankingExcept);
    server.Faults().Set(PAGE, Fault::Code(-1).Once());
    EXPECT_EQ(Load(0), Result::LoadPageExcept);
    // Nulls under a success code mean an empty ranking, not a failure.
    ReplyOnce(MY_RANK, "null");
    ReplyOnce(PAGE, "null");
    EXPECT_EQ(Load(0), Result::Empty);

    Ranking::Music::LoadGroup(false, false, true, 0, -5, HARD, Note());
    // Read straight after the call: an unknown chart, like the unknown package below, is reported
    // before LoadGroup returns.
    EXPECT_EQ(results, Results{Result::PatternNotFoundExcept});
    Ranking::Total::LoadGroup(false, false, true, 0, -5, HARD, Note());
    EXPECT_EQ(results, Results{Result::PackageNotFoundExcept});
    Account::Logout();
    EXPECT_EQ(Load(0), Result::NotLoggedInExcept);
}

TEST_F(Rankings, ATimedLoadCallsBackOnce) {
    Implement::ExceptHandler::SetEnabled(false);

    for (const char* route : {MY_RANK, PAGE}) {
        // The stall holds until ClearAll. Taking the routes in turn puts the delay first in the
        // rank step and then in the page step.
        server.Faults().Set(route, Fault::Stall());
        // The clock has to run on while a reply is held back, or the time limit would not be
        // reached.
        game.SetHoldsClockForWeb(false);
        Ranking::Music::LoadGroup(/*useTimeout=*/true, false, true, 0, Chart(), HARD, Note());
        // No result after 2.9 s and a Timeout by 3.1 s put the limit between the two.
        game.Run(2.9s);
        EXPECT_TRUE(results.empty());
        game.Run(0.2s);

        server.Faults().ClearAll();
        game.SetHoldsClockForWeb(true);
        // The replies held back may arrive now. A single Timeout in the results shows that they do
        // not call back a second time.
        WaitForReplies();
        EXPECT_EQ(results, Results{Result::Timeout}) << route;
    }

    server.Faults().Set(MY_RANK, Fault::Code(-1).Once());
    Ranking::Music::LoadGroup(/*useTimeout=*/true, false, true, 0, Chart(), HARD, Note());
    // Runs past the limit after an early failure, which must not be followed by a Timeout.
    game.Run(4s);
    EXPECT_EQ(results, Results{Result::QueryMyRankingExcept});
}

TEST_F(Rankings, TheTimeLimitEndsWhenThePlayerIsAsked) {
    Program::Core::Web::HttpClient::SetSuspended(true);
    Ranking::Music::LoadGroup(/*useTimeout=*/true, false, true, 0, Chart(), HARD, Note());
    // 4 s is past the limit seen in the test above, so a timer still running would have ended the
    // load with Timeout.
    game.Run(4s);
    Program::Core::Web::HttpClient::SetSuspended(false);

    EXPECT_EQ(Outcome(), Result::Ok);
}

TEST_F(Rankings, TheCacheServesOnlyAnUnforcedFirstPage) {
    EnableRankingCache();
    Load(0);
    const auto fresh = group->GetPage();

    ASSERT_EQ(Load(0), Result::Ok);
    EXPECT_EQ(server.Requests().Count(PAGE), 1);
    // The file keeps the first four places, so a page from the cache is shorter than the server's.
    ASSERT_EQ(group->GetPage()->Count(), 4);
    EXPECT_EQ(group->GetPage()->Item(3)->ToString(), fresh->Item(3)->ToString());

    // Neither load may use the cache, one for lack of a page index and the other by force, so the
    // page requests go from 1 to 3.
    Load({}, /*force=*/false, /*useGetMyRank=*/false);
    Load(0, /*force=*/true, /*useGetMyRank=*/false);
    EXPECT_EQ(server.Requests().Count(PAGE), 3);
    EXPECT_EQ(server.Requests().Count(MY_RANK), 1) << "the cached rank is carried on";

    const auto pack = Tour::GetPackageAtIndex(0);
    // The second round is answered from the cache and still has to come back with its package.
    for (int load = 0; load < 2; ++load) {
        Ranking::Total::LoadGroup(false, false, true, 0, pack->Code(), HARD, Note());
        ASSERT_EQ(Outcome(), Result::Ok);
        EXPECT_EQ(group->TourPack(), pack);
        EXPECT_TRUE(group->GetPage()->Item(0)->IsTotalRanking());
    }
    EXPECT_EQ(server.Requests().Count("TourGame/getRanking"), 1);
}

TEST_F(Rankings, TheGamesOwnConfigurationKeepsEveryKindOfFirstPageForAMinute) {
    JoinLeague();
    const int64_t pack = Tour::GetPackageAtIndex(0)->Code();
    // An ASSERT inside a lambda leaves only that lambda, so the loop below still goes on to its
    // counts.
    const std::pair<const char*, Engine::Action> kinds[] = {
        {PAGE, [this] { ASSERT_EQ(Load(0), Result::Ok); }},
        {"TourGame/getRanking",
         [this, pack] {
             Ranking::Total::LoadGroup(false, false, true, 0, pack, HARD, Note());
             ASSERT_EQ(Outcome(), Result::Ok);
         }},
        {"League/getGroupPlayers", [this] { ASSERT_EQ(LoadPlayers().result, League::GetPlayersResult::Ok); }},
    };

    for (const auto& [route, load] : kinds) {
        SCOPED_TRACE(route);
        load();
        load();
        EXPECT_EQ(server.Requests().Count(route), 1) << "the second answer comes from the cache";
        // Goes well past the minute for which a page is kept.
        PassTime(2min);
        load();
        EXPECT_EQ(server.Requests().Count(route), 2) << "once the minute is over the server is asked again";
    }
}

TEST_F(Rankings, AFirstPageIsKeptInTheFilesFormatAndOnlyServedWhole) {
    EnableRankingCache();
    // Five rows arrive but the file has room for four, which makes five lines with the header. The
    // comma and the quotes in the nickname are there to try the quoting.
    ReplyOnce(MY_RANK, "[0,4]");
    ReplyOnce(PAGE, R"([{"owner":9001,"score":950000,"accuracy":0.975,"isMaster":true,"updatedAt":12,"patternId":34,
                     "publicData":{"nickname":"Liszt, \"F\"","pianoId":5,"pianoLevel":6,"level":7}},
                     {"owner":9002},{"owner":9003},{"owner":9004},{"owner":9005}])");
    // Taken before the load, because the header carries times. Field 7 is the expiry, one minute
    // on, and may be off by the frame the load waits, hence the tolerance of 100 ms.
    const int64_t now = NetTime::RealTimeMs(), key = NetTime::TimeMs();
    Load(0);

    Storage::Lines lines;
    Storage::ReadAllLines(CacheFile(), lines);
    ASSERT_EQ(lines.size(), 5u);
    // The load asks the server once the cache has answered, a frame later.
    const std::vector<std::string> header = Engine::Utf8::Split(lines[0], ",");
    ASSERT_EQ(header.size(), 14u);
    EXPECT_NEAR(std::stoll(header[7]), now + 60'000, 100);
    // The expiry is copied from the header itself, as its exact value is not known; the check
    // above covers it.
    EXPECT_EQ(lines[0], Engine::Format("{0},0,0,4,{1},,1,{2},{3},5,0,4,,", Me(), Chart(), header[7], key));
    // A field that holds a comma or quotes is put in quotes, and the quotes inside it are doubled.
    EXPECT_EQ(lines[1], R"(9001,950000,0.975,1,12,"Liszt, ""F""",5,6,7,34)");
    EXPECT_EQ(Cached()->GetPage()->Item(0)->Nickname(), "Liszt, \"F\"");

    // Two players are fewer than the four places that a file keeps: the file holds what there was.
    ReplyOnce(MY_RANK, "[0,2]");
    ReplyOnce(PAGE, R"([{"owner":9001},{"owner":9002}])");
    Load(0, /*force=*/true);
    Storage::ReadAllLines(CacheFile(), lines);
    // The header and the two rows.
    ASSERT_EQ(lines.size(), 3u);
    const auto shortPage = Cached();
    ASSERT_TRUE(shortPage) << "a short page is whole";
    ASSERT_EQ(shortPage->GetPage()->Count(), 2);
    EXPECT_EQ(shortPage->GetPage()->Item(1)->Owner(), 9002);

    // A file with fewer rows than its header counts was cut short.
    lines.pop_back();
    Storage::WriteAllLines(CacheFile(), lines);
    EXPECT_FALSE(Cached());
}

TEST_F(Rankings, EveryCacheAnswerComesOnALaterFrame) {
    EnableRankingCache();
    Load(0);
    const auto written = group;
    RankingCache::RemoveByMusic(Chart(), HARD);
    // Removal is not done at once either, so frames have to pass before the file is looked for.
    game.Step(2);
    ASSERT_FALSE(Storage::Exists(CacheFile()));

    std::vector<std::string> answers;
    const auto note = [&answers](const char* name) {
        // Takes one argument of any type, since reads answer with a group and Overwrite with a
        // bool.
        return [&answers, name](const auto&) { answers.push_back(name); };
    };
    const Engine::DateTime now = NetTime::Time();
    // Another difficulty has its own file, so the broken one does not get in the way of the
    // missing HARD one.
    const std::string unreadable = RankingCache::ToPath(RankingCache::ToMusicId(Chart(), PatternType::Easy));
    Storage::WriteAllText(unreadable, "1,0\n");
    RankingCache::ReadByMusic(Chart(), PatternType::Easy, note("unreadable file"));
    RankingCache::ReadByMusic(Chart(), HARD, note("missing file"));
    RankingCache::ReadByLeagueTotal(note("missing league file"));
    RankingCache::RemoveByTotal(1, HARD, note("nothing to remove"));
    // Dated two minutes back, the page has outlived its minute: the call is answered, but no file
    // is left behind.
    RankingCache::Overwrite(written, now.AddMinutes(-2), note("expired"));
    RankingCache::Overwrite(Shared<Ranking::Group>(), now, note("no group"));
    RankingCache::Overwrite(Shared<League>(), now, now, note("no league"));
    // No answer may come from within the call itself.
    EXPECT_TRUE(answers.empty());

    game.Step();
    EXPECT_EQ(answers.size(), 7u);
    // Only the unreadable file is logged; files that do not exist are plain misses.
    EXPECT_EQ(game.Log().Take("RANKING_CACHE:FILE_FAILED"), 1);
    EXPECT_FALSE(Storage::Exists(CacheFile()));
}

TEST_F(Rankings, AStaleForeignOrDamagedFileIsAMiss) {
    EnableRankingCache();
    const auto editFile = [](auto edit) {
        Storage::Lines lines;
        Storage::ReadAllLines(CacheFile(), lines);
        edit(lines);
        Storage::WriteAllLines(CacheFile(), lines);
    };
    const std::pair<const char*, Engine::Action> spoilers[] = {
        {"cleared", &RankingCache::ClearAll},
        {"removed", [] { RankingCache::RemoveByMusic(Chart(), HARD); }},
        {"empty", [&] { editFile([](auto& lines) { lines.clear(); }); }},
        {"short", [&] { editFile([](auto& lines) { lines.pop_back(); }); }},
        {"bad header", [&] { editFile([](auto& lines) { lines[0] = "1,0"; }); }},
        {"bad row", [&] { editFile([](auto& lines) { lines[2].insert(0, "x"); }); }},
        {"expired", [&] { PassTime(2min); }},
        {"another player's", [&] { SignUp("Fanny"); }},
    };

    // Each round stores a new file and sees it served before spoiling it, so the miss comes from
    // that spoiler. Signing up another player stands last, because rounds after it would run as
    // that player.
    for (const auto& [name, spoil] : spoilers) {
        Load(0, /*force=*/true);
        ASSERT_TRUE(Cached()) << name;
        spoil();
        EXPECT_FALSE(Cached()) << name;
    }
}

TEST_F(Rankings, CacheWorkEndsSilentlyWithTheService) {
    EnableRankingCache();
    Load(0);

    RankingCache::ReadByMusic(Chart(), HARD, [](const auto&) { ADD_FAILURE(); });
    RankingCache::Overwrite(group, NetTime::Time(), [](bool) { ADD_FAILURE(); });
    // The answers are due on a later frame, so closing here comes before them, and neither
    // callback may run in the frames that follow.
    RankingCache::Close();
    game.Step(10);
}

}  // namespace
}  // namespace Testing
