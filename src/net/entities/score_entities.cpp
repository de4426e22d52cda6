/*
 * Ties the members of score and ranking records to the JSON keys that they travel under. Each
 * record hands the table to its base class first and then adds its own pairs, so a derived record
 * carries the fields of its whole chain. The keys are literals: renaming a member leaves its key
 * as it was, and changing a key changes the data format.
 */
#include "net/entities/score_entities.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

void ScoreCollection::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("patternId", patternId);
    table("score", score);
    table("maxCombo", maxCombo);
    table("accuracy", accuracy);
    table("star", star);
    table("allCombo", allCombo);
    table("updatedAt", updatedAt);
    table("master", master);
}

void ScoreLeague::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("patternId", patternId);
    table("score", score);
    table("updatedAt", updatedAt);
}

void TourStatus::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("packId", packId);
    table("unlocked", unlocked);
    table("normalLastStage", normalLastStage);
    table("hardLastStage", hardLastStage);
    table("masterLastStage", masterLastStage);
    table("easyLastStage", easyLastStage);
}

void RankingEntity::JsonFields(Engine::JsonTable& table) {
    // Ranking rows start from Entity, not from IdentifiableEntity as the records above do.
    Entity::JsonFields(table);
    table("owner", owner);
    table("score", score);
    table("accuracy", accuracy);
    table("isMaster", isMaster);
    table("updatedAt", updatedAt);
    table("publicData", publicData);
}

void ScoreRanking::JsonFields(Engine::JsonTable& table) {
    RankingEntity::JsonFields(table);
    table("patternId", patternId);
}

void TourRanking::JsonFields(Engine::JsonTable& table) {
    RankingEntity::JsonFields(table);
    table("patternType", patternType);
}

}  // namespace Program::Model::Domain::Entity
