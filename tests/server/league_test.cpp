/*
 * Plays through a league season by sending the client's requests to a test server and checking the
 * reply codes, scores and receipts. A test joins a group first, plays patterns of the day's
 * rotation, and moves the server's clock to reach the season's end or let a rival pass. Because a
 * season lasts twelve hours, the size and order of those clock steps decide which answers are due.
 */
#include "server_test.h"

namespace Testing {
namespace {

class League : public ServerTest {
protected:
    Array Members() { return client.Ask("League/getGroupPlayers")["groupPlayers"].Elements(); }

    // Relies on the player's own entry coming first in the group, which the first test below
    // checks.
    int64_t MyTotal() { return Members().at(0)["totalScore"].Integer(); }
};

TEST_F(League, AGroupHoldsThePlayerAndRivalsWithTheSameMarbles) {
    // Before a join there is no group to report on, hence -705; a second join in the same season
    // is refused with -702.
    EXPECT_EQ(client.Send("League/getGroupStatus").code, -705);
    client.Ask("League/join");
    EXPECT_EQ(client.Send("League/join").code, -702);
    // Times are in milliseconds, so the season ends 43'200'000 after the join. The comparison is
    // exact and holds only if the server's clock stands still between the two calls.
    EXPECT_EQ(client.Ask("League/getGroupStatus")["endAt"].Integer(), server.Now() + 12 * 3'600'000);

    const Array members = Members();
    ASSERT_EQ(members.size(), 8u);
    EXPECT_EQ(members[0]["owner"].Integer(), client.user);
    EXPECT_EQ(members[0]["totalScore"].ToJson(), "0");
    // Entry 0 is the player, so the check covers the seven rivals.
    for (const Value& rival : std::span(members).subspan(1)) {
        EXPECT_GT(rival["totalScore"].Integer(), 0);
        EXPECT_GE(rival["owner"].Integer(), 900'000'100) << "the client's fill-ins are the first tier's own";
        for (const char* key : {"marbleId1", "marbleId2", "marbleId3", "bonusMarbleId"})
            EXPECT_EQ(rival[key].Integer(), members[0][key].Integer());
    }
}

TEST_F(League, OnlyTodaysComposersPlayAndTheRotationNeedsNoOwning) {
    client.Ask("League/join");
    std::map<int, int> answers;
    // Tries pattern 1 of eleven pieces, 1021 to 1121, and counts the replies by code. A code that
    // never came reads as 0 from the map and so fails its check.
    for (int64_t piece = 102; piece <= 112; ++piece) ++answers[Start("League", piece * 10 + 1).code];
    EXPECT_GE(answers[100], 2);
    EXPECT_GT(answers[-401], 0);
    EXPECT_GT(answers[-704], 0);

    // A reset must draw another first pattern and cost 5 of the 150 diamonds a new player has.
    const int64_t before = RotationPattern(1);
    client.Ask("Music/rotationListReset");
    EXPECT_NE(RotationPattern(1), before);
    EXPECT_EQ(server.Diamonds(), 150 - 5);
}

TEST_F(League, AWinningDayPaysTicketsAndEndsInPromotion) {
    client.Ask("League/join");
    const Array report = Report(Start("League", RotationPattern(1)).result);
    const Reply first = client.Send("League/complete", report);
    EXPECT_GE(first.result["bonusScore"].Integer(), 40'000);
    EXPECT_EQ(MyTotal(), 1'010'000 + first.result["bonusScore"].Integer());
    EXPECT_THAT(first.Receipts(), testing::Contains(testing::EndsWith(":marbleCollect")));

    // Read after the first completion, so that sending the same report again can be shown to
    // repeat the answer and its receipts without paying a second time.
    const int64_t tickets = server.Tickets();
    const Reply repeated = client.Send("League/complete", report);
    EXPECT_EQ(repeated.result["takeGold"].Integer(), first.result["takeGold"].Integer());
    EXPECT_EQ(repeated.Receipts(), first.Receipts());
    EXPECT_EQ(server.Tickets(), tickets);

    // A receipt names a kind, an amount and a reason: 3x1 is one ticket, 3x2 is two. The second
    // play of the day brings the winning ticket and the third the composer's two.
    EXPECT_THAT(Play("League", RotationPattern(2)).Receipts(), testing::Contains("3x1:leagueWinningTicketBenefit"));
    EXPECT_THAT(Play("League", RotationPattern(3)).Receipts(), testing::Contains("3x2:todayComposerPlay"));
    // The season is still running, so closing it is refused. After the twelve hours it works once,
    // and the next attempt gets -701.
    EXPECT_EQ(client.Send("League/seasonOff", {0}).code, -706);

    server.AdvanceClock(12h);
    EXPECT_EQ(client.Ask("League/seasonOff", {0})["nextTier"].Integer(), 1);
    EXPECT_EQ(client.Send("League/seasonOff", {0}).code, -701);
    // The season's reward arrives through the postbox and is paid when the post is taken.
    EXPECT_THAT(client.Send("Postbox/getItemAll").Receipts(), testing::Contains("1x20:post_attachment"));

    client.Ask("League/join");
    EXPECT_EQ(client.Ask("League/getGroupStatus")["tier"].Integer(), 1);
    EXPECT_EQ(MyTotal(), 0);
}

TEST_F(League, APlayThatOutlastsTheSeasonDoesNotSaveFromDemotion) {
    server.SetLeagueTier(20);
    client.Ask("League/join");
    // The play has to start before the clock moves, so that it begins inside the season and is
    // completed after its end.
    const Array report = Report(Start("League", RotationPattern(1)).result);
    server.AdvanceClock(12h);

    // The late completion is still answered, with a push that the season can be closed, but its
    // score does not count: tier 20 falls to 19 without a reward.
    EXPECT_EQ(client.Send("League/complete", report).pushes.at(0)["name"].Text(), "availableSeasonOff");
    EXPECT_EQ(client.Send("League/takeComfortTicket").code, -700);
    const Value status = client.Ask("League/seasonOff", {0});
    EXPECT_EQ(status["nextTier"].Integer(), 19);
    EXPECT_FALSE(status["rewardProvide"].Flag());
}

TEST_F(League, ARivalWhoOvertakesSendsOneTicket) {
    client.Ask("League/join");
    const Array members = Members();
    // The weakest rival is the easiest to pass by a narrow margin.
    const Value rival = std::ranges::min(std::span(members).subspan(1), {},
                                         [](const Value& member) { return member["totalScore"].Integer(); });

    const int64_t pattern = RotationPattern(1);
    const int notes = server.NoteCount(pattern);
    // Aims just above the rival. With 200 notes and a rival on 300'000 the argument is 200 - 60 -
    // 1 = 139, which leaves 61 notes, one more than the rival's share of a million.
    Play("League", pattern, notes - static_cast<int>(notes * rival["totalScore"].Real() / 1'000'000) - 1);
    ASSERT_GT(MyTotal(), rival["totalScore"].Integer());
    // While the player is ahead there is nothing to collect.
    EXPECT_EQ(client.Ask("League/takeComfortTicket").ToJson(), "[]");

    // An hour is enough for the rival to get back in front. The ticket is then paid once, and
    // asking again gives an empty list.
    server.AdvanceClock(1h);
    const int64_t tickets = server.Tickets();
    const Reply comfort = client.Send("League/takeComfortTicket");
    EXPECT_EQ(comfort.result[0]["sender"].Integer(), rival["owner"].Integer());
    EXPECT_THAT(comfort.Receipts(), ElementsAre("3x1:leagueComfortTicketBenefit"));
    EXPECT_EQ(client.Ask("League/takeComfortTicket").ToJson(), "[]");
    EXPECT_EQ(server.Tickets(), tickets + 1);
    EXPECT_EQ(client.Ask("League/getGroupPlayers")["feeds"][0]["userObjectId"].Integer(), rival["owner"].Integer());
}

}  // namespace
}  // namespace Testing
