/*
 * Declares the calls for league plays and for the group and season around them. A play is opened
 * by start and reported by complete under its session id. The group calls take no id, while
 * getStatus asks for one league by its id.
 */
#pragma once

#include "net/api/endpoint.h"
#include "net/entities/league_entities.h"
#include "net/entities/score_entities.h"
#include "net/entities/session_entities.h"

namespace Program::Model::Service::Api::Http {

/// League plays, the player's group and the turn of the season.
class League {
public:
    static constexpr const char* CLASSNAME = "League";

    static Handle start(int64_t patternId, const std::vector<int64_t>& storeGameItemCodes,
                        const std::vector<int64_t>& useGameItemIds, Callback<Object<Entity::SessionLeague>> callback);
    // The miss and tier counts come before the combo, speed and fade values; as all are ints, the
    // compiler can't catch a wrong order.
    static Handle complete(int64_t sessionId, int firstMiss, int firstTier1, int firstTier2, int firstTier3,
                           int firstTier4, int maxCombo, int speed, int fadeCondition,
                           Callback<Object<Entity::SessionLeague>> callback);
    static Handle join(Callback<> callback);
    static Handle takeComfortTicket(Callback<List<Entity::LeagueComfortTicketEntity>> callback);
    static Handle seasonOff(Type::Language language, Callback<Object<Entity::LeagueStatus>> callback);
    // After a failure both lists are absent, so test each before use.
    static Handle getGroupPlayers(Callback<List<Entity::LeagueStatus>, List<Entity::LeagueFeedEntity>> callback);
    static Handle getGroupStatus(Callback<Object<Entity::LeagueGroup>> callback);
    static Handle getStatus(int64_t leagueId, Callback<List<Entity::ScoreLeague>> callback);
};

}  // namespace Program::Model::Service::Api::Http
