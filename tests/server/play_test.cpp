/*
 * Checks how plays are scored, paid, recorded and ranked. The scoring test calls Evaluate
 * directly; the others go through the client, usually from Start to Report to a complete request,
 * and compare the server's balances and records with the reply. Plays and Rankings are two names
 * for one fixture, which serve to group the tests.
 */
#include "server/game/scoring.h"
#include "server_test.h"

namespace Testing {
namespace {

using Server::Difficulty;
using Plays = ServerTest;
using Rankings = ServerTest;

TEST(Scoring, FollowsTheClientsTables) {
    // The judgements run from worst to best and add up to the 200 notes.
    const Server::Performance mixed{.judgements = {10, 10, 20, 60, 100}, .maxCombo = 50};
    const auto normal = Evaluate(mixed, {.difficulty = Difficulty::Normal, .notes = 200}, {}, 3, 500);
    EXPECT_EQ(normal.notePoints, 604'100);
    // The argument 3 adds 3 percent of the note points, 18'123, and 500 is added as it is.
    EXPECT_EQ(normal.Total(), 604'100 + 18'123 + 500);
    // Weights of 0, 1/4, 1/2, 3/4 and 1 give 2.5 + 10 + 45 + 100 = 157.5 of 200, which is 0.7875.
    EXPECT_DOUBLE_EQ(normal.accuracy, 0.7875);

    // Hard asks for more: 92 hits earn three stars there, while 90 earn five on Normal. Even no
    // hits at all leave one star.
    const std::tuple<Difficulty, int, int> starsByHits[] = {
        {Difficulty::Normal, 90, 5}, {Difficulty::Easy, 89, 4}, {Difficulty::Hard, 92, 3},
        {Difficulty::Hard, 96, 5},   {Difficulty::Easy, 0, 1},
    };
    for (const auto& [difficulty, hits, stars] : starsByHits) {
        // With 100 notes, each either worst or best, the hits are also the percentage.
        const Server::Performance performance{.judgements = {100 - hits, 0, 0, 0, hits}};
        EXPECT_EQ(Evaluate(performance, {.difficulty = difficulty, .notes = 100}, {}, 1, 0).stars, stars) << hits;
    }
}

TEST_F(Plays, ACompletionWhoseAnswerWasLostIsCreditedOnce) {
    const Array report = Report(Start("CollectionGame", 1013).result);
    server.Faults().Set("CollectionGame/complete", Fault::LoseAnswer().Once());
    // Code 0 means that no answer arrived. The server has already credited the play, so the
    // progress read next includes it.
    EXPECT_EQ(client.Send("CollectionGame/complete", report).code, 0);
    const std::string progress = client.Progress();

    // Sending the same report again must return the result without a second payment or clear.
    const Value result = client.Ask("CollectionGame/complete", report);
    EXPECT_EQ(result["score"].Integer(), 1'010'000);
    EXPECT_EQ(client.Progress(), progress);
    EXPECT_EQ(server.Gold(), 3000 + result["takeGold"].Integer());
    EXPECT_EQ(client.LogIn()["clearCount"].Integer(), 1);
}

TEST_F(Plays, ExperienceCarriesOverLevelsAndRecordsKeepTheBest) {
    const int64_t experience =
        Play("CollectionGame", 1013).result["exp"].Integer() + Play("CollectionGame", 1013, 30).result["exp"].Integer();

    const Value composer = client.Ask("Music/getStatus", {client.user})[0];
    EXPECT_EQ(composer["stat"].Integer(), 2);
    // The first level takes 100 and the rest carries over: 130 earned in all would show as level 2
    // with 30.
    EXPECT_EQ(composer["exp"].Integer(), experience - 100);

    // The second play was worse, so the record still holds the first one's score and full combo.
    const Value record = client.Ask("CollectionGame/getStatus")[0];
    EXPECT_EQ(record["score"].Integer(), 1'010'000);
    EXPECT_TRUE(record["allCombo"].Flag());
    // The level adds its percentage: 1'010'000 is a full play's million with 1 percent, and at
    // level 2 the same play gains 20'000.
    EXPECT_EQ(Play("CollectionGame", 1013).result["statScore"].Integer(), 20'000);
}

TEST_F(Plays, TheLinesOfAPlaysExperienceAddUpToIt) {
    // The day's first play, a later one with fewer stars, and one by a member, who earns a line more.
    std::vector<Value> results = {Play("CollectionGame", 1013).result, Play("CollectionGame", 1013, 30).result};
    // Granted after the first two plays, so that the member's extra line appears in the third
    // alone.
    server.Grant(21);
    results.push_back(Play("CollectionGame", 1013).result);

    for (const Value& result : results) {
        int64_t sum = 0;
        for (const Value& line : result["expContext"].Elements()) sum += line[1].Integer();
        EXPECT_EQ(sum, result["exp"].Integer()) << result["expContext"].ToJson();
    }
}

TEST_F(Plays, AStartTakesATicketAndItsAids) {
    server.Grant(12);
    client.Ask("CollectionGame/start", {1013, Array{11}, Array{12}});
    // Aid 12 was granted and is gone from the list afterwards; aid 11 was not, and the start costs
    // 300 gold.
    EXPECT_EQ(server.Tickets(), 9);
    EXPECT_EQ(server.Gold(), 3000 - 300);
    EXPECT_EQ(client.Ask("Account/getGameItemList").ToJson(), "[]");
}

TEST_F(Plays, AStageClearsItsEasierFormsAndRewardsEachOnce) {
    EXPECT_EQ(StartStage(EASY, 2).code, -403);
    int64_t gold = 3000;

    gold += 200 + PlayStage(EASY, 1)["takeGold"].Integer();
    // Clearing Easy opens the next stage on Easy alone.
    EXPECT_EQ(StartStage(NORMAL, 2).code, -403);
    // Hard also clears Normal, so 300 and 400 are paid together; Easy's 200 was paid before and is
    // not paid again. The second Hard play brings just its own gold.
    gold += 300 + 400 + PlayStage(HARD, 1)["takeGold"].Integer();
    gold += PlayStage(HARD, 1)["takeGold"].Integer();
    EXPECT_EQ(server.Gold(), gold);

    EXPECT_EQ(Start("CollectionGame", 1021).code, -401);
    // Normal 2 is open because Hard 1 cleared Normal 1. Clearing it opens pattern 1021 and counts
    // for Easy 2 as well, as the status shows.
    PlayStage(NORMAL, 2);
    EXPECT_EQ(Start("CollectionGame", 1021).code, 100);
    EXPECT_THAT(client.Ask("TourGame/getStatus")[0].ToJson(),
                testing::HasSubstr(R"("easyLastStage":2,"hardLastStage":1,"masterLastStage":0,"normalLastStage":2)"));
}

TEST_F(Plays, AFailedMissionClearsNothing) {
    Array failure = Report(StartStage(EASY, 1).result);
    // The report's last field tells that the play was failed.
    failure.back() = true;
    client.Ask("TourGame/complete", failure);
    EXPECT_FALSE(server.HasCleared(1));

    server.ClearStage(1);
    // Here the report does not claim a failure: one note short of missing everything is judged a
    // game over by its result.
    EXPECT_TRUE(PlayStage(EASY, 2, server.NoteCount(1023) - 1)["isGameOver"].Flag());
    EXPECT_FALSE(server.HasCleared(2));
}

TEST_F(Plays, MasterOpensAfterTheWholePackAndKeepsItsOwnRecords) {
    for (int stage = 1; stage <= 5; ++stage) server.ClearStage(stage, Difficulty::Hard);
    // Five of the pack's stages on Hard are not enough; the sixth opens Master.
    EXPECT_EQ(StartStage(MASTER, 1).code, -403);
    PlayStage(HARD, 6);
    client.Ask("PianoInventory/equip", {202});

    PlayStage(MASTER, 1);
    // The flag selects the Master records. Rank 0 means no record, so the Master play has not
    // leaked into the ordinary ranking.
    EXPECT_EQ(client.Ask("CollectionGame/getMyRank", {1012, false})[0].Integer(), 0);
    EXPECT_EQ(client.Ask("CollectionGame/getMyRank", {1012, true})[0].Integer(), 1);
}

TEST_F(Rankings, PagesAgreeWithTheOwnRank) {
    Play("CollectionGame", 1013, 30);
    const Value place = client.Ask("CollectionGame/getMyRank", {1013, false});

    Array rows = client.Ask("CollectionGame/getRanking", {1013, false, 0}).Elements();
    EXPECT_EQ(rows.size(), 100u);
    // Pages hold up to 100 rows and the last argument is the offset, so 0 and 100 together must
    // give as many rows as the own rank's total.
    const Value second = client.Ask("CollectionGame/getRanking", {1013, false, 100});
    rows.insert(rows.end(), second.Elements().begin(), second.Elements().end());

    ASSERT_EQ(std::ssize(rows), place[1].Integer());
    // Ranks count from 1 and rows from 0.
    EXPECT_EQ(rows.at(place[0].Integer() - 1)["publicData"]["nickname"].Text(), "Clara");
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), [](const Value& row) { return row["score"].Integer(); }));
    EXPECT_EQ(client.Ask("CollectionGame/getRanking", {1013, false, 200}).ToJson(), "[]");
}

TEST_F(Rankings, APacksTotalSumsOneDifficulty) {
    const int64_t total = PlayStage(EASY, 1)["score"].Integer() + PlayStage(EASY, 2)["score"].Integer();
    // A play on another difficulty, which the Easy total must leave out.
    PlayStage(NORMAL, 1);

    const int64_t rank = client.Ask("TourGame/getMyRank", {0, 2, false})[0].Integer();
    // The rank serves as an index into the first page, so the player has to stand among its rows.
    EXPECT_EQ(client.Ask("TourGame/getRanking", {0, 2, false, 0})[rank - 1]["score"].Integer(), total);
}

}  // namespace
}  // namespace Testing
