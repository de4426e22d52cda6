/*
 * Declares the calls for playing tours, unlocking packs and reading tour status and rankings. A
 * play is opened by start and reported by complete under its session id. Plays refer to a tour,
 * while unlocking and rankings refer to a pack, and both ids are int64_t, so the compiler won't
 * notice a mix-up.
 */
#pragma once

#include "core/domain/play_types.h"
#include "core/domain/tour_types.h"
#include "net/api/endpoint.h"
#include "net/entities/score_entities.h"
#include "net/entities/session_entities.h"

namespace Program::Model::Service::Api::Http {

/// Tour plays, packs and rankings.
class TourGame {
public:
    static constexpr const char* CLASSNAME = "TourGame";

    static Handle start(Type::TourType type, int64_t tourId, const std::vector<int64_t>& storeGameItemCodes,
                        const std::vector<int64_t>& useGameItemIds, Callback<Object<Entity::SessionTour>> callback);
    // Unlike the league's complete, this one also tells whether the play ended in a game over.
    static Handle complete(int64_t sessionId, int firstMiss, int firstTier1, int firstTier2, int firstTier3,
                           int firstTier4, int maxCombo, int speed, int fadeCondition, bool isGameover,
                           Callback<Object<Entity::SessionTour>> callback);
    static Handle unlockPack(int64_t packId, Callback<> callback);
    static Handle getStatus(Callback<List<Entity::TourStatus>> callback);
    static Handle getRanking(int64_t packId, Type::PatternType type, int firstIndex,
                             Callback<List<Entity::TourRanking>> callback);
    // Takes the caller's real pattern type; the split of Master into Hard and a flag happens
    // inside.
    static Handle getMyRank(int64_t packId, Type::PatternType type, Callback<Numbers> callback);
};

}  // namespace Program::Model::Service::Api::Http
