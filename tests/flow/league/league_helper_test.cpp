/*
 * Runs the league flow against a test server and checks the events it reports, the way it ends and
 * the requests it makes. The flow hands each event to a listener and goes on when the listener
 * calls back with an answer; a separate callback receives the result and the reason. Between runs
 * the league keeps its current group, so a second run can take a shorter path than the first.
 * Tests that need the longer path drop that group, and others let time pass or plant server
 * replies.
 */
#include "controllers/league/league_helper.h"

#include <gtest/gtest.h>

#include "controllers/ranking/league_ranking_helper.h"
#include "support/models/league_test.h"

using Engine::MakeShared;
using Ext::Async::CancellableSignal;
using Program::Presents::Helper::LeagueHelper;
using Program::Presents::Helper::LeagueRankingHelper;
using Event = LeagueHelper::Event;
using Reason = LeagueHelper::ExceptReason;
using Result = LeagueHelper::Result;

namespace Testing {
namespace {

constexpr const char* TICKETS = "League/takeComfortTicket";

class LeaguePipeline : public LeagueTest {
protected:
    using End = std::pair<Result, Reason>;
    static constexpr End OK{Result::Ok, Reason::None};

    // Clears what the last run recorded, so events and end describe the new run alone. The answer
    // is kept, as a test sets it beforehand.
    void Start() {
        events.clear();
        end.reset();
        const auto listener = [this](const LeagueHelper::EventData& event, LeagueHelper::OnNext onNext) {
            events.push_back(event.type);
            last = event;
            // The flow waits for this call; the answer decides whether it continues or aborts.
            onNext(answer);
        };
        LeagueHelper::StartLeagueFlow(signal, listener, /*forceWriteCache=*/false,
                                      [this](Result result, Reason reason) { end = End{result, reason}; });
    }

    // Steps the game until the end callback has fired, which is what makes reading the optional
    // valid.
    End RunFlow() {
        Start();
        game.WaitUntil([this] { return end.has_value(); }, 30s, "the run's end");
        return *end;
    }

    // Plants a successful reply with two tickets, in the order given. It stays in force for later
    // requests.
    void SendTickets(int64_t first, int64_t second) {
        server.Faults().Set(TICKETS, Fault::Reply(R"({"code":100,"result":[{"sender":)" + std::to_string(first) +
                                                  R"(},{"sender":)" + std::to_string(second) + "}]}"));
    }

    Engine::Shared<CancellableSignal> signal = MakeShared<CancellableSignal>();
    LeagueHelper::NextStep answer = LeagueHelper::NextStep::Continue;
    std::vector<Event> events;
    LeagueHelper::EventData last{};
    std::optional<End> end;
};

TEST_F(LeaguePipeline, JoinsThenOnlyReadsThenCrossesTheSeasonsEnd) {
    EXPECT_EQ(RunFlow(), OK);
    EXPECT_EQ(events, (std::vector{Event::Join, Event::GetStatus}));

    EXPECT_EQ(RunFlow(), OK);
    EXPECT_EQ(events, std::vector{Event::GetPlayers});
    // A single ticket request covers both runs: the first claims, and the second finds its group
    // already held.
    EXPECT_EQ(server.Requests().Count(TICKETS), 1);

    // Long enough to carry the player past the end of the season, so the held group is out of
    // date.
    PassTime(13h);
    EXPECT_EQ(RunFlow(), OK);
    // Keeps the season's end and the new join; events after the first three are not part of this
    // check.
    events.resize(3);
    EXPECT_EQ(events, (std::vector{Event::SeasonOff, Event::Join, Event::GetStatus}));
    EXPECT_TRUE(League::IsJoining());
}

TEST_F(LeaguePipeline, GivesUpOnAServerThatKeepsAnEndedGroup) {
    RunFlow();
    PassTime(13h);
    // The season can never be closed, so the flow must end with a reason instead of trying
    // forever.
    server.Faults().Set("League/seasonOff", Fault::Code(-701));

    EXPECT_EQ(RunFlow(), End(Result::Except, Reason::InvalidSeasonOff));
}

TEST_F(LeaguePipeline, NamesTheSendersWhoRankAboveThePlayer) {
    RunFlow();
    const auto league = League::CurrentLeague();
    // FindRank counts from 1 and the list from 0. At rank 4 the player's index is 3 and the
    // neighbour's is 2; the two senders differ only from rank 3 downwards.
    const int myIndex = LeagueHelper::FindRank(Me(), league) - 1;
    const auto leader = league->GetUserAtIndex(0), neighbour = league->GetUserAtIndex(myIndex - 1);
    SendTickets(neighbour->Owner(), leader->Owner());
    // With a held group the next run would not ask for tickets, and the planted reply would go
    // unused.
    League::ClearCurrentGroup();

    EXPECT_EQ(RunFlow(), OK);
    ASSERT_EQ(events, std::vector{Event::Comforted});
    ASSERT_EQ(last.users.size(), 2u);
    // Senders are named in ticket order, not by rank, so the neighbour comes before the leader.
    EXPECT_EQ(last.users[0].username, neighbour->Nickname());
    EXPECT_EQ(last.users[1].username, leader->Nickname());
}

TEST_F(LeaguePipeline, StopsClaimingWhenTheRanksNeverAgree) {
    // Neither sender is in the group, so tickets and ranks never match. The flow asks five times,
    // then gives up claiming but still ends Ok.
    SendTickets(987654, 987655);
    EXPECT_EQ(RunFlow(), OK);
    EXPECT_EQ(server.Requests().Count(TICKETS), 5);

    // A ticket that cannot be read names nobody in the group either.
    server.Requests().Clear();
    server.Faults().Set(TICKETS, Fault::Reply(R"({"code":100,"result":[null]})"));
    League::ClearCurrentGroup();
    EXPECT_EQ(RunFlow(), OK);
    EXPECT_EQ(server.Requests().Count(TICKETS), 5);
}

TEST_F(LeaguePipeline, EndsWithTheListenersAbortAndSilentlyWhenCancelled) {
    answer = LeagueHelper::NextStep::Abort;
    EXPECT_EQ(RunFlow(), End(Result::Aborted, Reason::None));

    // Cancelled before any reply is handled. The replies are then let in and the game stepped, to
    // show that neither the listener nor the end callback is called.
    Start();
    CancellableSignal::Cancel(signal);
    WaitForReplies();
    game.Step(5);
    EXPECT_FALSE(end);
    EXPECT_TRUE(events.empty());
}

TEST_F(LeaguePipeline, ResultRowsPromoteTheTopAndDemoteTheBottom) {
    using enum Program::View::Content::Ranking::LeagueRankingViewData::Result;
    server.SetLeagueTier(4);
    RunFlow();

    LeagueRankingHelper::Rows rows;
    LeagueRankingHelper::SetLeagueResultRankingViewDatas(League::CurrentLeague(), nullptr, rows);
    std::vector<decltype(Up)> moves;
    for (const auto& row : rows) moves.push_back(row->tierResult);
    // Of ten rows the first three go up, the last three go down and the four between stay.
    EXPECT_EQ(moves, (std::vector{Up, Up, Up, None, None, None, None, Down, Down, Down}));
    // A promoted row carries the name of the tier it moves to, 5 from tier 4.
    EXPECT_EQ(rows[0]->tierName, League::TierToString(5));
    EXPECT_EQ(rows[rows.focused]->nickname, "Clara");
}

}  // namespace

}  // namespace Testing
