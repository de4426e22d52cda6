/*
 * Declares the player's standings in quick play and battles, and the description of one side in a
 * battle. The standings derive from the base with an id, the battle player from the one without.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/entities/collection_entities.h"
#include "net/entities/entity.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Entity {

/// The player's standing in quick play.
struct QuickGameStatus : Base::IdentifiableEntity {
    int64_t owner = 0;
    int tier = 0;
    int64_t musicId = 0;
    // Empty when there is no previous piece, so check it before use.
    std::optional<int64_t> prevMusicId;
    int consecutivePlay = 0;
    bool hiddenAmp = false;

    void JsonFields(Engine::JsonTable& table) override;
};

/// The player's standing in battles.
struct BattleStatus : Base::IdentifiableEntity {
    int64_t owner = 0;
    int eloRate = 0;
    int straightWin = 0;
    int escapeCount = 0;
    std::optional<int64_t> banStartAt;

    void JsonFields(Engine::JsonTable& table) override;
};

/// One side of a battle.
struct BattlePlayer : Base::Entity {
    std::string nickname;
    int straightWin = 0;
    // Null until a piano is set; check it before reading the level.
    Engine::Shared<Piano> piano;
    int64_t patternId = 0;
    int64_t firstPatternId = 0;
    int64_t secondPatternId = 0;
    int64_t sessionId = 0;
    int64_t matchedAt = 0;

    // Must list each new member as well, or it stays out of the JSON.
    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
