/*
 * Sends the league calls: the plays, joining, the comfort tickets, the end of a season and the
 * state of the group. The arguments become positional JSON values, and the adaptor named in each
 * call decides how the reply is parsed, so it has to agree with the callback's type. Calls without
 * a result use OnResponse and give the callback the handler alone.
 */
#include "net/api/league.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle League::start(int64_t patternId, const std::vector<int64_t>& storeGameItemCodes,
                     const std::vector<int64_t>& useGameItemIds, Callback<Object<Entity::SessionLeague>> callback) {
    const auto params = Params(patternId, storeGameItemCodes, useGameItemIds);
    return Call<Command::OnResponseObject<Entity::SessionLeague>>(CLASSNAME, "start", params, callback);
}

Handle League::complete(int64_t sessionId, int firstMiss, int firstTier1, int firstTier2, int firstTier3,
                        int firstTier4, int maxCombo, int speed, int fadeCondition,
                        Callback<Object<Entity::SessionLeague>> callback) {
    // The order here is the order on the wire and must follow the server's method, not the
    // convenience of the caller.
    const auto params =
        Params(sessionId, firstMiss, firstTier1, firstTier2, firstTier3, firstTier4, maxCombo, speed, fadeCondition);
    return Call<Command::OnResponseObject<Entity::SessionLeague>>(CLASSNAME, "complete", params, callback);
}

Handle League::join(Callback<> callback) {
    // With no result to look at, the callback has to ask the handler, for instance through
    // IsSuccess, whether the join worked.
    return Call<Command::OnResponse>(CLASSNAME, "join", Params(), callback);
}

Handle League::takeComfortTicket(Callback<List<Entity::LeagueComfortTicketEntity>> callback) {
    return Call<Command::OnResponseList<Entity::LeagueComfortTicketEntity>>(CLASSNAME, "takeComfortTicket", Params(),
                                                                            callback);
}

Handle League::seasonOff(Type::Language language, Callback<Object<Entity::LeagueStatus>> callback) {
    return Call<Command::OnResponseObject<Entity::LeagueStatus>>(CLASSNAME, "seasonOff", Params(language), callback);
}

Handle League::getGroupPlayers(Callback<List<Entity::LeagueStatus>, List<Entity::LeagueFeedEntity>> callback) {
    // The keys pair with the types by order: "groupPlayers" fills the list of LeagueStatus,
    // "feeds" the list of LeagueFeedEntity. Swap one pair and the other must follow.
    return Call<Command::OnResponseParse2<List<Entity::LeagueStatus>, List<Entity::LeagueFeedEntity>>>(
        CLASSNAME, "getGroupPlayers", Params(), callback, "groupPlayers", "feeds");
}

Handle League::getGroupStatus(Callback<Object<Entity::LeagueGroup>> callback) {
    return Call<Command::OnResponseObject<Entity::LeagueGroup>>(CLASSNAME, "getGroupStatus", Params(), callback);
}

Handle League::getStatus(int64_t leagueId, Callback<List<Entity::ScoreLeague>> callback) {
    return Call<Command::OnResponseList<Entity::ScoreLeague>>(CLASSNAME, "getStatus", Params(leagueId), callback);
}

}  // namespace Program::Model::Service::Api::Http
