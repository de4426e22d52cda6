/*
 * Sends the requests to join the league, read its status, take comfort tickets and end the season,
 * and turns each reply into a result for the caller's callback. The four public methods name
 * certain reply codes through HandleOnlyCodes just before they call the API, and wrap their
 * handlers in WhileOpen. Reading the status takes two requests in a row, first the group and then
 * the player's scores; the group is kept only when both succeed, and a successful season end
 * clears it again.
 */
#include "account/profile/account.h"
#include "account/reply_codes.h"
#include "content/league/league.h"
#include "content/music/music_status.h"
#include "content/settings/locale.h"
#include "content/while_open.h"
#include "core/analytics/analyst.h"
#include "foundation/time/time_extension.h"
#include "net/api/league.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Api::Http::IsSuccess;
using Domain::Code::ApiCode;
using Domain::Entity::LeagueComfortTicketEntity;
using Domain::Entity::LeagueStatus;
using Domain::Entity::ScoreLeague;
using Engine::Shared;
using Implement::Analyst;

namespace {

using LeagueApi = Api::Http::League;

// Any code without a join result of its own becomes Except.
League::JoinResult ToJoinResult(ApiCode code) {
    switch (code) {
        case ApiCode::SUCCESS: return League::JoinResult::Ok;
        case ApiCode::ALREADY_JOINED_LEAGUE: return League::JoinResult::AlreadyJoined;
        case ApiCode::FAILED_TO_JOIN_LEAGUE: return League::JoinResult::FailedToJoin;
        default: return League::JoinResult::Except;
    }
}

void ReplaceLeagueRecords(MusicStatus& status, const std::vector<Shared<ScoreLeague>>& scores) {
    auto& records = status.GetLeagueRecordBundle();
    // Cleared first so that a record missing from the new answer does not linger; an empty list
    // therefore leaves no league records at all.
    records.ClearAllRecords();
    for (const auto& best : scores) {
        if (!best) continue;
        records.ApplyLeagueRecord(Music::GetPattern(best->patternId, MusicPattern::Category::Basic), best->score,
                                  /*force=*/false, /*isEvent=*/false);
    }
}

/// The second half of GetStatus.
void LoadMyScores(const League::GroupEntity& group, const League::GetStatusCallback& callback) {
    // The group and the callback are captured by copy, because the references passed in may be
    // gone when the reply arrives.
    const auto onReply = [group, callback](const Handle& handle, const Api::Http::List<ScoreLeague>& scores) {
        const auto status = Account::GetMyMusicStatus();
        // A missing music status is treated like a failed request. Both leave before anything is
        // stored, so the kept group and the old records remain as they were.
        if (!IsSuccess(handle) || !status) return callback(League::GetStatusResult::SubStatusExcept, nullptr);

        // Without a list the player has no league score yet.
        League::KeepLeagueStatus(group);
        ReplaceLeagueRecords(*status, scores.value_or(Api::Http::List<ScoreLeague>::value_type()));
        callback(League::GetStatusResult::Ok, group);
    };
    LeagueApi::getStatus(group->objectId, WhileOpen<League>(onReply));
}

}  // namespace

void League::Join(JoinCallback callback) {
    const auto onReply = [callback = std::move(callback)](const Handle& handle) {
        // Reported for a fresh join only; a player who had already joined gets AlreadyJoined
        // without the event.
        if (IsSuccess(handle)) Analyst::ViewedContent(Analyst::ViewedContentType::LeaguePlayJoin);
        callback(ToJoinResult(CodeOf(handle)));
    };

    // These are the two failures that ToJoinResult tells apart.
    HandleOnlyCodes({ApiCode::ALREADY_JOINED_LEAGUE, ApiCode::FAILED_TO_JOIN_LEAGUE});
    LeagueApi::join(WhileOpen<League>(onReply));
}

void League::GetStatus(GetStatusCallback callback) {
    const auto onReply = [callback = std::move(callback)](const Handle& handle, const GroupEntity& group) {
        // Has to come before the general failure check, which would otherwise report it as Except.
        if (CodeOf(handle) == ApiCode::NOT_JOINED_LEAGUE) return callback(GetStatusResult::NotJoinedLeague, group);
        if (!IsSuccess(handle) || !group) return callback(GetStatusResult::Except, group);

        // The callback is handed on rather than called: the caller hears nothing until the scores
        // have been answered too.
        LoadMyScores(group, callback);
    };

    HandleOnlyCodes({ApiCode::NOT_JOINED_LEAGUE});
    LeagueApi::getGroupStatus(WhileOpen<League>(onReply));
}

void League::TakeComfortTicket(TakeComfortTicketCallback callback) {
    using Tickets = Api::Http::List<LeagueComfortTicketEntity>;

    const auto onReply = [callback = std::move(callback)](const Handle& handle, const Tickets& tickets) {
        // One place for each ticket of the answer, in its order; a failure leaves them all empty.
        const Tickets::value_type returned = tickets.value_or(Tickets::value_type());
        std::vector<std::optional<ComfortTicketData>> taken(returned.size());
        if (!IsSuccess(handle)) return callback(TakeComfortTicketResult::Except, taken);

        for (size_t place = 0; place < returned.size(); ++place) {
            // A null ticket leaves its place empty instead of closing the gap: an answer of
            // ticket, null, ticket gives three places with the middle one empty.
            if (const auto& ticket = returned[place]) {
                taken[place] = {ticket->sender, Ext::TimeExtension::MsToDateTime(ticket->expiredAt)};
            }
        }
        callback(TakeComfortTicketResult::Ok, taken);
    };

    HandleOnlyCodes({ApiCode::REQUIRE_TO_LEAGUE_OFF});
    LeagueApi::takeComfortTicket(WhileOpen<League>(onReply));
}

void League::SeasonOff(SeasonOffCallback callback) {
    const auto onReply = [callback = std::move(callback)](const Handle& handle, const Shared<LeagueStatus>& status) {
        using enum SeasonOffResult;
        // Tested ahead of the general failure check so that a season ended earlier is told apart
        // from an error.
        if (CodeOf(handle) == ApiCode::ALREADY_OFF_LEAGUE) return callback(AlreadyOffLeague, {}, 0);
        if (!IsSuccess(handle)) return callback(Except, {}, 0);

        // The season is over once the request has succeeded, so the group is dropped before the
        // reply's status is looked at, even if that turns out to be empty.
        KeepLeagueStatus(nullptr);
        Analyst::ViewedContent(Analyst::ViewedContentType::LeaguePlaySeasonOff);
        if (!status) return callback(EmptyStatus, {}, 0);
        // Without a next tier the season end still counts as Ok, with no tier and a direction of
        // 0.
        if (!status->nextTier) return callback(Ok, {}, 0);

        const auto next = *status->nextTier;
        // The last argument is the sign of the change in tier: from 3 to 4 gives 1 - 0 = 1, from 3
        // to 2 gives 0 - 1 = -1, and an unchanged tier gives 0.
        callback(Ok, static_cast<int64_t>(next), (next > status->tier) - (next < status->tier));
    };

    HandleOnlyCodes({ApiCode::ALREADY_OFF_LEAGUE});
    LeagueApi::seasonOff(Locale::LanguageType(), WhileOpen<League>(onReply));
}

}  // namespace Program::Model::Service::Content
