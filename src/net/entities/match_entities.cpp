/*
 * Maps quick-play and battle records to JSON keys. The two standings belong to a stored record and
 * begin with its objectId, while a battle player is only a part of a reply and has no id of its
 * own.
 */
#include "net/entities/match_entities.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

void QuickGameStatus::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("tier", tier);
    table("musicId", musicId);
    table("prevMusicId", prevMusicId);
    table("consecutivePlay", consecutivePlay);
    table("hiddenAmp", hiddenAmp);
}

void BattleStatus::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("eloRate", eloRate);
    table("straightWin", straightWin);
    table("escapeCount", escapeCount);
    // Optional, so a player without a ban has no start time instead of a 0.
    table("banStartAt", banStartAt);
}

void BattlePlayer::JsonFields(Engine::JsonTable& table) {
    Entity::JsonFields(table);
    table("nickname", nickname);
    table("straightWin", straightWin);
    // A whole Piano record is nested here, with its own objectId, owner and level.
    table("piano", piano);
    table("patternId", patternId);
    table("firstPatternId", firstPatternId);
    table("secondPatternId", secondPatternId);
    table("sessionId", sessionId);
    table("matchedAt", matchedAt);
}

}  // namespace Program::Model::Domain::Entity
