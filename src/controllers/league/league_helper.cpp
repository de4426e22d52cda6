/*
 * Brings the player's league up to date through a coroutine that repeats rounds of server calls.
 * After the schedule check, each round reads the players and follows the answer: an old season is
 * closed and a new league joined, a missing status is fetched, and a changed rank leads to the
 * comfort tickets. The handlers of PipeData form this chain, each starting the next request or
 * passing an event to the listener, whose answer lets the run proceed. PlayersStep watches the
 * flags from frame to frame, starts another round on a retry, and otherwise lets the outcome go to
 * the end callback.
 */
#include "controllers/league/league_helper.h"

#include <algorithm>

#include "account/profile/account.h"
#include "content/settings/config.h"
#include "core/observer/observer.h"
#include "toolkit/tasks/coroutine_pipeline.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using Event = LeagueHelper::Event;
using Reason = LeagueHelper::ExceptReason;
using Result = LeagueHelper::Result;

namespace {

constexpr int64_t CONFIG_COMFORT_LOOP_LIMIT = 2000501;
// Lies below the real ranks, so a test for a better rank must rule it out first.
constexpr int UNKNOWN_RANK = -1;

/// A sound server needs two: one to learn of an ended group, and one to leave it.
constexpr int MAX_STATUS_ROUNDS = 3;

int MyRankIn(const Shared<League>& league) {
    return LeagueHelper::FindRank(Account::GetUserObjectId(), league);
}

/// One run. A round begins with reading the players, and ends in Retry or Finish.
class PipeData : public std::enable_shared_from_this<PipeData> {
public:
    PipeData(Shared<CancellableSignal> signal, LeagueHelper::Listener listener, bool forceWriteCache)
        : signal_(std::move(signal)), listener_(std::move(listener)), forceWriteCache_(forceWriteCache) {}

    void StartRound() {
        // The flags are set before the request, as its callback might run during the call. Set
        // afterwards, they would wipe out its outcome and the round would never end.
        wait_ = true;
        retry_ = false;
        League::GetPlayers(forceWriteCache_, Then(&PipeData::OnPlayers));
    }

    bool IsWaiting() const { return wait_; }
    bool WantsRetry() const { return retry_; }
    void Report(const LeagueHelper::EndCallback& callback) const { callback(ret_, reason_); }

private:
    using Step = void (PipeData::*)();

    /// A callback that keeps the run alive, and does nothing once that is cancelled.
    template <class... Args>
    Engine::Delegate<void(Args...)> Then(void (PipeData::*handler)(Args...)) {
        // shared_from_this needs a run already owned by a shared pointer, so Then must not be used
        // in the constructor.
        return [self = shared_from_this(), handler](Args... args) {
            if (!CancellableSignal::IsCancelled(self->signal_)) (*self.*handler)(args...);
        };
    }

    void Finish(Result ret, Reason reason) {
        ret_ = ret;
        reason_ = reason;
        // Since retry_ is still false from StartRound, this also ends the loop in PlayersStep.
        wait_ = false;
    }

    void Succeed() { Finish(Result::Ok, Reason::None); }
    void Fail(Reason reason) { Finish(Result::Except, reason); }

    void Retry() {
        retry_ = true;
        wait_ = false;
    }

    void Abort() { Finish(Result::Aborted, Reason::None); }

    void Dispatch(const LeagueHelper::EventData& event, Step next) {
        // Without a listener the run goes on as if the answer had been to continue.
        if (!listener_) return (this->*next)();

        // The round stays open until the listener answers, at once or many frames later. Both
        // answers go through Then, so one that comes after a cancel has no effect.
        listener_(event, [proceed = Then(next), abort = Then(&PipeData::Abort)](LeagueHelper::NextStep step) {
            step == LeagueHelper::NextStep::Abort ? abort() : proceed();
        });
    }

    void OnPlayers(League::GetPlayersResult result, const Shared<League>& league, bool /*fromCache*/) {
        // Kept for every result, because the season's end reports this old league and CheckRank
        // reads the new one.
        league_ = league;
        switch (result) {
            case League::GetPlayersResult::Ok: return CheckRank();
            case League::GetPlayersResult::OkAsOldSeason:
                // Old seasons and missing statuses share one count over the whole run. Rounds 1 to
                // 3 go ahead and the fourth fails, which keeps a server that repeats its answer
                // from holding the run in a loop.
                if (++statusRounds_ > MAX_STATUS_ROUNDS) return Fail(Reason::InvalidSeasonOff);
                return League::SeasonOff(Then(&PipeData::OnSeasonOff));
            case League::GetPlayersResult::RequireToGetStatus:
                if (++statusRounds_ > MAX_STATUS_ROUNDS) return Fail(Reason::InvalidJoinStatus);
                return GetStatus();
            case League::GetPlayersResult::Except: return Fail(Reason::FailedToGetPlayers);
        }
    }

    void OnSeasonOff(League::SeasonOffResult result, std::optional<int64_t> nextTier, int direction) {
        switch (result) {
            case League::SeasonOffResult::Ok:
                // Joining waits for the listener, so the player can see the old season's result
                // first. A league already closed is joined without any event.
                return Dispatch({Event::SeasonOff, {league_, nextTier, direction}}, &PipeData::Join);
            case League::SeasonOffResult::AlreadyOffLeague: return Join();
            case League::SeasonOffResult::EmptyStatus: return Fail(Reason::InvalidSeasonOff);
            case League::SeasonOffResult::Except: return Fail(Reason::FailedToSeasonOff);
        }
    }

    void Join() { League::Join(Then(&PipeData::OnJoin)); }

    void OnJoin(League::JoinResult result) {
        switch (result) {
            case League::JoinResult::Ok: return Dispatch({Event::Join}, &PipeData::GetStatus);
            case League::JoinResult::AlreadyJoined: return GetStatus();
            case League::JoinResult::FailedToJoin: return Fail(Reason::FailedToJoin);
            case League::JoinResult::Except: return Fail(Reason::FailedToJoinUnhandled);
        }
    }

    void GetStatus() { League::GetStatus(Then(&PipeData::OnStatus)); }

    void OnStatus(League::GetStatusResult result, const League::GroupEntity& /*group*/) {
        switch (result) {
            // A good status does not finish the run: the players have to be read again in a new
            // round.
            case League::GetStatusResult::Ok: return Dispatch({Event::GetStatus}, &PipeData::Retry);
            case League::GetStatusResult::NotJoinedLeague:
                // The first such answer leads to a join and the second to a failure. The flag
                // stays set across rounds, so joining and asking cannot alternate for ever.
                return std::exchange(joinExcept_, true) ? Fail(Reason::InvalidJoinStatus) : Join();
            case League::GetStatusResult::Except: return Fail(Reason::FailedToGetStatus);
            case League::GetStatusResult::SubStatusExcept: return Fail(Reason::FailedToGetSubStatus);
        }
    }

    void CheckRank() {
        // The rank just read becomes the one to compare with next time, while the former value is
        // kept for the test below.
        const int oldRank = std::exchange(prevMyRank_, MyRankIn(league_));
        Core::Observer::Notify("league.tier", std::optional<int64_t>(league_->Tier()));

        // The rank is as expected, so the run is done. Two unknown ranks would also be equal, but
        // say nothing about the player's place, so they go on to the tickets.
        if (oldRank != UNKNOWN_RANK && oldRank == prevMyRank_) return Dispatch({Event::GetPlayers}, &PipeData::Succeed);

        ++comfortLoopCount_;
        League::TakeComfortTicket(Then(&PipeData::OnTickets));
    }

    void OnTickets(League::TakeComfortTicketResult result, const League::ComfortTickets& tickets) {
        if (result != League::TakeComfortTicketResult::Ok) return Fail(Reason::FailedToComfortTicket);

        // The order matters: TakeTickets also gathers senders and sets the expected rank, so it
        // must run even in the round that reaches the limit. With a limit of 5, the fifth request
        // for tickets settles the run whatever they say.
        const bool settled = tickets.empty() || TakeTickets(tickets) ||
                             comfortLoopCount_ >= Config::GetInteger(CONFIG_COMFORT_LOOP_LIMIT, 5);
        if (!settled) {
            // The next GetPlayers gets this flag, and it stays set for the rest of the run.
            forceWriteCache_ = true;
            return Retry();
        }
        if (comfortUsers_.empty()) return Succeed();
        Dispatch({.type = Event::Comforted, .users = comfortUsers_}, &PipeData::Succeed);
    }

    /// Each sender has overtaken the player, who should thus stand right behind the last of them. Gives whether
    /// reading the players again would change nothing. A ticket that could not be read names nobody in the group.
    bool TakeTickets(const League::ComfortTickets& tickets) {
        // Saved because prevMyRank_ is replaced below, before the final comparison.
        const int myRank = prevMyRank_;
        // If the first sender is already missing, this start value remains. Adding 1 to it does
        // not overflow, and no real rank equals the result.
        int lastSenderRank = std::numeric_limits<int>::min();
        bool senderMissing = false;

        for (const auto& ticket : tickets) {
            const int rank = ticket ? LeagueHelper::FindRank(ticket->senderId, league_) : UNKNOWN_RANK;
            senderMissing = senderMissing || rank == UNKNOWN_RANK;
            // After the first missing sender the maximum is no longer followed, since the players
            // have to be read again anyway unless the league has expired.
            if (!senderMissing) lastSenderRank = std::max(lastSenderRank, rank);
            // A smaller number is a better place, so only senders now ahead of the player are
            // named.
            if (rank != UNKNOWN_RANK && rank < myRank) {
                comfortUsers_.push_back({ticket->senderId, league_->GetUser(ticket->senderId)->Nickname()});
            }
        }
        // With the player at 5 and senders at 3 and 4, the expected rank is 4 + 1 = 5, and all
        // agrees. With senders at 4 and 6 it is 7, so the list read is out of step and another
        // round follows.
        prevMyRank_ = lastSenderRank + 1;
        return league_->IsExpired() || (!senderMissing && myRank == prevMyRank_);
    }

    Shared<CancellableSignal> signal_;
    LeagueHelper::Listener listener_;
    bool forceWriteCache_;

    Shared<League> league_;
    // Read when the run is created, before its first request, so the first round compares with the
    // rank known until then. With no league yet it is unknown, and the first round asks for
    // tickets.
    int prevMyRank_ = MyRankIn(League::CurrentLeague());  ///< As last read, or as the last tickets imply.
    int comfortLoopCount_ = 0;
    std::vector<LeagueHelper::ComfortData> comfortUsers_;
    bool joinExcept_ = false;  ///< The server has already once known of no league.
    int statusRounds_ = 0;

    // While wait_ is true the round is at work. Once it drops, retry_ decides between another
    // round and the end.
    bool wait_ = false, retry_ = false;
    Result ret_ = Result::Ok;
    Reason reason_ = Reason::None;
};

using Pipeline = Ext::Quelt3D::CoroutinePipeline<Shared<PipeData>>;

Engine::Routine PlayersStep(Pipeline::HandlerPtr handler) {
    const Shared<PipeData> run = handler->Argument();
    // Rounds repeat here instead of calling each other from the callbacks, so the stack does not
    // grow with their number.
    do {
        run->StartRound();
        while (run->IsWaiting()) co_yield Engine::NextFrame{};
    } while (run->WantsRetry());
}

Reason ScheduleFault() {
    switch (League::VerifySchedule()) {
        case League::VerifyScheduleResult::NullScheduleExcept: return Reason::NullSchedule;
        case League::VerifyScheduleResult::NullComposerExcept: return Reason::NullComposer;
        case League::VerifyScheduleResult::DuplicateComposerExcept: return Reason::DuplicateComposer;
        case League::VerifyScheduleResult::Ok: break;
    }
    return Reason::None;
}

}  // namespace

void LeagueHelper::StartLeagueFlow(Shared<CancellableSignal> signal, Listener listener, bool forceWriteCache,
                                   EndCallback endCallback) {
    // A broken schedule is reported before any request, and endCallback then runs before this
    // function returns.
    if (const Reason fault = ScheduleFault(); fault != Reason::None) {
        endCallback(Result::Except, fault);
        return;
    }

    const auto onDone = [endCallback](Pipeline::HandlerPtr handler) {
        // A cancelled run is not reported, so a caller that cancels must not wait for endCallback.
        if (!handler->IsCancelled()) handler->Argument()->Report(endCallback);
    };
    // The signal goes to both: in the run it silences late callbacks, and in the pipeline it
    // cancels the coroutine, which would otherwise wait on a round that no longer ends.
    Pipeline::Start({&PlayersStep}, Engine::MakeShared<PipeData>(signal, std::move(listener), forceWriteCache), onDone,
                    signal);
}

int LeagueHelper::FindRank(int64_t objectId, const Group& league) {
    const auto users = league ? league->GetUsers() : nullptr;
    const auto place = users ? users->GetRankData(objectId) : nullptr;
    // No league, no user list and a player who is not in it all give the same unknown rank.
    return place ? static_cast<int>(place->rank) : UNKNOWN_RANK;
}

}  // namespace Program::Presents::Helper
