/*
 * Turns each collection call into a request with a method name and a list of positional JSON
 * values, and picks the adaptor that parses the reply into the callback's type. Params converts
 * the arguments before the request is queued, so the caller's vectors need not outlive the call.
 */
#include "net/api/collection_game.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle CollectionGame::start(int64_t patternId, const std::vector<int64_t>& storeGameItemCodes,
                             const std::vector<int64_t>& useGameItemIds,
                             Callback<Object<Entity::SessionCollection>> callback) {
    const auto params = Params(patternId, storeGameItemCodes, useGameItemIds);
    return Call<Command::OnResponseObject<Entity::SessionCollection>>(CLASSNAME, "start", params, callback);
}

Handle CollectionGame::complete(int64_t sessionId, int miss, int tier1, int tier2, int tier3, int tier4, int maxCombo,
                                int speed, int fadeCondition, Callback<Object<Entity::SessionCollection>> callback) {
    // The server reads these by position. Eight of them are plain ints, so swapping two still
    // compiles and sends wrong scores.
    const auto params = Params(sessionId, miss, tier1, tier2, tier3, tier4, maxCombo, speed, fadeCondition);
    return Call<Command::OnResponseObject<Entity::SessionCollection>>(CLASSNAME, "complete", params, callback);
}

Handle CollectionGame::getStatus(Callback<List<Entity::ScoreCollection>> callback) {
    // OnResponseArray takes the full element type, hence the Object around the entity;
    // OnResponseList takes the bare entity.
    return Call<Command::OnResponseArray<Object<Entity::ScoreCollection>>>(CLASSNAME, "getStatus", Params(), callback);
}

Handle CollectionGame::getCollection(Callback<List<Entity::MusicCollection>> callback) {
    return Call<Command::OnResponseArray<Object<Entity::MusicCollection>>>(CLASSNAME, "getCollection", Params(),
                                                                           callback);
}

Handle CollectionGame::getRanking(int64_t patternId, Type::PatternType patternType, int firstIndex,
                                  Callback<List<Entity::ScoreRanking>> callback) {
    // Pattern 7 as Hard from index 20 is sent as 7, false, 20; as Master it is 7, true, 20.
    const auto params = Params(patternId, patternType == Type::PatternType::Master, firstIndex);
    return Call<Command::OnResponseList<Entity::ScoreRanking>>(CLASSNAME, "getRanking", params, callback);
}

Handle CollectionGame::getMyRank(int64_t patternId, Type::PatternType patternType, Callback<Numbers> callback) {
    const auto params = Params(patternId, patternType == Type::PatternType::Master);
    return Call<Command::OnResponseArray<int64_t>>(CLASSNAME, "getMyRank", params, callback);
}

}  // namespace Program::Model::Service::Api::Http
