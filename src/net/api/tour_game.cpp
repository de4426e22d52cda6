/*
 * Sends the calls for tour plays, packs and rankings as positional JSON values and parses each
 * reply into the callback's type. The ranking calls first split the pattern type in two, a type
 * that the server ranks by and a flag for Master, through the helpers below.
 */
#include "net/api/tour_game.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

namespace {

// Tested on the caller's type, before RankedAs replaces it; afterwards Master could no longer be
// told from Hard.
bool IsMaster(Type::PatternType type) {
    return type == Type::PatternType::Master;
}

/// The server knows Master as Hard with a flag.
Type::PatternType RankedAs(Type::PatternType type) {
    // Every other type passes through unchanged.
    return IsMaster(type) ? Type::PatternType::Hard : type;
}

}  // namespace

Handle TourGame::start(Type::TourType type, int64_t tourId, const std::vector<int64_t>& storeGameItemCodes,
                       const std::vector<int64_t>& useGameItemIds, Callback<Object<Entity::SessionTour>> callback) {
    const auto params = Params(type, tourId, storeGameItemCodes, useGameItemIds);
    return Call<Command::OnResponseObject<Entity::SessionTour>>(CLASSNAME, "start", params, callback);
}

Handle TourGame::complete(int64_t sessionId, int firstMiss, int firstTier1, int firstTier2, int firstTier3,
                          int firstTier4, int maxCombo, int speed, int fadeCondition, bool isGameover,
                          Callback<Object<Entity::SessionTour>> callback) {
    // Ten values by position, with the game-over flag last.
    const auto params = Params(sessionId, firstMiss, firstTier1, firstTier2, firstTier3, firstTier4, maxCombo, speed,
                               fadeCondition, isGameover);
    return Call<Command::OnResponseObject<Entity::SessionTour>>(CLASSNAME, "complete", params, callback);
}

Handle TourGame::unlockPack(int64_t packId, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "unlockPack", Params(packId), callback);
}

Handle TourGame::getStatus(Callback<List<Entity::TourStatus>> callback) {
    return Call<Command::OnResponseList<Entity::TourStatus>>(CLASSNAME, "getStatus", Params(), callback);
}

Handle TourGame::getRanking(int64_t packId, Type::PatternType type, int firstIndex,
                            Callback<List<Entity::TourRanking>> callback) {
    // Pack 3 as Master from index 0 is sent as 3, Hard, true, 0; as Hard it is 3, Hard, false, 0.
    // Without the flag both would ask for the same ranking.
    const auto params = Params(packId, RankedAs(type), IsMaster(type), firstIndex);
    return Call<Command::OnResponseList<Entity::TourRanking>>(CLASSNAME, "getRanking", params, callback);
}

Handle TourGame::getMyRank(int64_t packId, Type::PatternType type, Callback<Numbers> callback) {
    // Must split the type as getRanking does, or the rank would belong to another list.
    const auto params = Params(packId, RankedAs(type), IsMaster(type));
    return Call<Command::OnResponseArray<int64_t>>(CLASSNAME, "getMyRank", params, callback);
}

}  // namespace Program::Model::Service::Api::Http
