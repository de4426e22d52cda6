/*
 * Runs the weekly-style cycle of a league season: join, play, watch the group, and close the
 * season once it is over. Handlers find the caller's open season through OpenSeason and refuse
 * when there is none. Start ties a session to the season's id, and Complete records the play only
 * if that season is still the open one and still running. An ended season stays open until
 * seasonOff closes it, after which its scores can still be read by id.
 */
#include "server/api/play_parameters.h"
#include "server/game/goods.h"
#include "server/game/public_profile.h"
#include "server/game/rotation.h"
#include "server/league/season.h"

namespace Server {
namespace {

constexpr int FEED_LENGTH = 10;

// `otherwise` lets a caller name a fitting refusal: for SeasonOff, having no open season means
// that it has already ended.
Season OpenSeason(Call& call, Code otherwise = Code::NotInLeague) {
    auto season = Season::FindOpen(call.Caller());
    Require(season.has_value(), otherwise);
    return std::move(*season);
}

Value ProfileOf(const Player& player, int64_t member) {
    const auto& rivals = player.catalogue.rivals;
    const auto rival = std::ranges::find(rivals, member, &Rival::code);
    // Members are told apart by the catalogue's rival codes; one that is not found there is taken
    // to be the player.
    return rival == rivals.end() ? PublicProfile(player) : PublicProfile(*rival);
}

Object Describe(const Player& player, const Season& season, const Standing& standing) {
    // Entries 0 to 2 belong to the numbered slots below, and entry 3 is the bonus marble.
    const auto marbles = season.Marbles();
    Object status = {
        {"objectId", standing.member},
        {"owner", standing.member},
        {"tier", season.Tier()},
        {"leagueId", season.Id()},
        {"totalScore", standing.Total()},
        {"updatedAt", standing.updatedAt},
        {"bonusMarbleId", marbles[3].code},
        {"bonusMarbleAchieve", standing.marbles[3]},
        {"publicData", ProfileOf(player, standing.member)},
    };

    // The client's field names count from 1, so slot 0 fills marbleId1, musicId1 and score1.
    for (size_t slot = 0; slot < standing.bests.size(); ++slot) {
        const std::string number = std::to_string(slot + 1);
        status.push_back({"marbleId" + number, marbles[slot].code});
        status.push_back({"marbleAchieve" + number, standing.marbles[slot]});
        // Music 0 marks a slot without a play yet: its marble is still described, but the music
        // and score fields are left out.
        if (standing.bests[slot].music == 0) continue;
        status.push_back({"musicId" + number, standing.bests[slot].music});
        status.push_back({"score" + number, standing.bests[slot].score});
    }
    return status;
}

Array LatestFeeds(Database& database, const Season& season) {
    Array feeds;
    // Feeds of the same moment are ordered by objectId, so that the cut at ten does not vary
    // between requests.
    for (const Value& row :
         database.Rows("SELECT * FROM feeds WHERE leagueId = ? ORDER BY createdAt DESC, objectId DESC LIMIT ?",
                       {season.Id(), FEED_LENGTH}))
        feeds.push_back(row.Members() + Object{{"args", Array(1, row["composerId"])}});
    return feeds;
}

Value Start(Call& call) {
    Player& player = call.Caller();
    const Pattern& pattern = Lookup(player.catalogue.patterns, call.Id(0));
    const Season season = OpenSeason(call);
    // The composer must have a slot in this season, and the season must still be running.
    Require(!season.IsOver() && season.SlotOf(pattern.composer), Code::NotLeagueMusic);
    // A piece in today's rotation may be played here even if the player has not unlocked it.
    Require(IsUnlocked(player, pattern.code) || std::ranges::count(RotationOf(player), pattern.music) > 0,
            Code::LockedPattern);
    return StartSession(player, {Mode::League, pattern, pattern.difficulty, season.Id()}, ReadAids(call, 1));
}

/// A play that outlasts its season still earns experience and gold, but moves nobody.
Value Complete(Call& call) {
    Player& player = call.Caller();
    const Performance performance = ReadPerformance(call);

    return CompleteSession(
        player, Mode::League, call.Id(0), performance, [&](const Programme& programme, Score& score) {
            // Set before the season is looked at: Record receives the score with its points, and
            // the reply reports them even when nothing is recorded.
            score.leaguePoints = LeaguePoints(player.catalogue, programme.pattern, performance, score.accuracy);

            // Looked up afresh, since the season may have changed since Start. One that is over
            // only makes the client hear of it; a running one with another id than the session's
            // venue gets nothing, so a late play cannot count towards the next season.
            auto season = Season::FindOpen(player);
            if (season && season->IsOver())
                call.world.Push("availableSeasonOff");
            else if (season && season->Id() == programme.venue)
                call.world.PushReceipts(season->Record(programme.pattern, performance, score));
            return Object{{"bonusScore", score.leaguePoints}};
        });
}

Value Join(Call& call) {
    Require(!Season::FindOpen(call.Caller()), Code::AlreadyInLeague);
    Season::Join(call.Caller());
    return {};
}

/// A rival who overtakes the player sends a ticket.
Value TakeComfortTicket(Call& call) {
    Player& player = call.Caller();
    const Season season = OpenSeason(call);
    Require(!season.IsOver(), Code::SeasonMustEnd);

    Array tickets;
    // Marking and reading happen in one statement, so a ticket that was taken before is not
    // returned again.
    for (const Value& row : player.database.Rows("UPDATE comfortTickets SET taken = 1 WHERE leagueId = ? AND NOT taken "
                                                 "RETURNING objectId, leagueId, sender",
                                                 {season.Id()}))
        tickets.push_back(row.Members() +
                          Object{{"owner", player.id}, {"expiredAt", season.EndAt()}, {"receipt", true}});

    // Three rows make one grant of three tickets; with no rows nothing is granted or pushed, and
    // the reply is an empty list.
    if (!tickets.empty())
        call.world.PushReceipts(Grant(player, TICKET_ITEM, std::ssize(tickets), "leagueComfortTicketBenefit"));
    return tickets;
}

Value SeasonOff(Call& call) {
    call.RequireLanguage(0);
    Season season = OpenSeason(call, Code::SeasonAlreadyEnded);
    Require(season.IsOver(), Code::SeasonNotOver);

    // Closing comes before the description, which goes on using the same Season object.
    // rewardProvide is true only for a total above zero.
    const int nextTier = season.Close();
    return Describe(call.Caller(), season, season.Mine()) +
           Object{{"nextTier", nextTier}, {"rewardProvide", season.Mine().Total() > 0}};
}

Value GetGroupPlayers(Call& call) {
    const Season season = OpenSeason(call);
    Array players;
    for (const Standing& standing : season.Standings()) players.push_back(Describe(call.Caller(), season, standing));
    return Object{{"groupPlayers", players}, {"feeds", LatestFeeds(call.world.database, season)}};
}

Value GetGroupStatus(Call& call) {
    const Season season = OpenSeason(call);
    return Object{
        {"objectId", season.Id()},
        {"owner", call.Caller().id},
        {"tier", season.Tier()},
        {"variance", 0},
        {"count", std::ssize(season.Standings())},
        {"endAt", season.EndAt()},
    };
}

Value GetStatus(Call& call) {
    const Player& player = call.Caller();
    // The query below filters by season alone, so this check is what keeps a player to seasons of
    // their own. It does not ask for an open one.
    Require(player.database.Exists("SELECT 1 FROM seasons WHERE objectId = ? AND owner = ?", {call.Id(0), player.id}),
            Code::NotInLeague);
    return player.database.Rows(
        "SELECT objectId, ? AS owner, patternId, score, updatedAt FROM leagueScores WHERE leagueId = ?",
        {player.id, call.Id(0)});
}

}  // namespace

Routes LeagueRoutes() {
    return {
        {"start", 3, Start},
        {"complete", 9, Complete},
        {"join", 0, Join},
        {"takeComfortTicket", 0, TakeComfortTicket},
        {"seasonOff", 1, SeasonOff},
        {"getGroupPlayers", 0, GetGroupPlayers},
        {"getGroupStatus", 0, GetGroupStatus},
        {"getStatus", 1, GetStatus},
    };
}

}  // namespace Server
