/*
 * Declares the calls that play a pattern of the collection and read back scores, owned music and
 * rankings. A play is a pair of calls: start opens it, and complete reports its result under a
 * session id. Both answer with a SessionCollection, which is null after a failure.
 */
#pragma once

#include "core/domain/play_types.h"
#include "net/api/endpoint.h"
#include "net/entities/collection_entities.h"
#include "net/entities/score_entities.h"
#include "net/entities/session_entities.h"

namespace Program::Model::Service::Api::Http {

/// Free plays of the collection, their scores and their rankings.
class CollectionGame {
public:
    // Sent with each request as the API class, so it must stay as it is even if the C++ class is
    // renamed.
    static constexpr const char* CLASSNAME = "CollectionGame";

    static Handle start(int64_t patternId, const std::vector<int64_t>& storeGameItemCodes,
                        const std::vector<int64_t>& useGameItemIds,
                        Callback<Object<Entity::SessionCollection>> callback);
    static Handle complete(int64_t sessionId, int miss, int tier1, int tier2, int tier3, int tier4, int maxCombo,
                           int speed, int fadeCondition, Callback<Object<Entity::SessionCollection>> callback);
    static Handle getStatus(Callback<List<Entity::ScoreCollection>> callback);
    static Handle getCollection(Callback<List<Entity::MusicCollection>> callback);

    /// Of the type, only whether it is Master is sent.
    static Handle getRanking(int64_t patternId, Type::PatternType patternType, int firstIndex,
                             Callback<List<Entity::ScoreRanking>> callback);
    // The numbers are absent after a failure, so test the optional before reading it.
    static Handle getMyRank(int64_t patternId, Type::PatternType patternType, Callback<Numbers> callback);
};

}  // namespace Program::Model::Service::Api::Http
