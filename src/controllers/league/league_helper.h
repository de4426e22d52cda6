#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/league/league.h"
#include "foundation/async/cancellable_signal.h"

namespace Program::Presents::Helper {

/// Brings the player's league group up to date with the server: it closes a finished season, joins the next, reads the
/// players, and claims comfort tickets when the player's rank has changed. It shows nothing, and retries no failure.
class LeagueHelper {
public:
    using Group = Engine::Shared<Model::Service::Content::League>;

    enum class Result { Ok, Except, Aborted };
    enum class ExceptReason {
        None,
        NullSchedule,
        NullComposer,
        DuplicateComposer,
        FailedToGetPlayers,
        FailedToComfortTicket,
        InvalidJoinStatus,
        FailedToJoin,
        FailedToJoinUnhandled,
        FailedToGetStatus,
        FailedToGetSubStatus,
        FailedToSeasonOff,
        InvalidSeasonOff,
    };
    enum class Event { VerifySchedule, SeasonOff, Join, GetStatus, GetPlayers, Comforted };
    enum class NextStep { Continue, Abort };

    /// A sender of a comfort ticket who ranks above the player.
    struct ComfortData {
        int64_t userObjectId = 0;
        std::string username;
    };

    struct SeasonOffData {
        Group leagueOld = {};
        std::optional<int64_t> myNextTier = {};
        int myNextTierDirection = 0;  ///< Above 0 for a promotion, below for a demotion.
    };

    struct EventData {
        Event type;
        SeasonOffData seasonOff = {};         ///< Of SeasonOff.
        std::vector<ComfortData> users = {};  ///< Of Comforted.
    };

    using OnNext = Engine::Delegate<void(NextStep)>;

    /// The run waits until `onNext` is called.
    using Listener = Engine::Delegate<void(const EventData&, OnNext onNext)>;
    using EndCallback = Engine::Delegate<void(Result, ExceptReason)>;

    /// `forceWriteCache` passes the ranking cache by. A cancelled run calls nobody.
    static void StartLeagueFlow(Engine::Shared<Ext::Async::CancellableSignal> signal, Listener listener,
                                bool forceWriteCache, EndCallback endCallback);

    /// In the total ranking, from 1; -1 for anybody outside it.
    static int FindRank(int64_t objectId, const Group& league);
};

}  // namespace Program::Presents::Helper
