/*
 * Ties the members of the account records to their JSON keys. Each JsonFields first calls its
 * base, which adds the inherited keys, and then names its own members one by one. The strings are
 * the wire format: a member can be renamed freely, but a changed string no longer matches the
 * server's JSON.
 */
#include "net/entities/account_entities.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

void Authentication::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("provider", provider);
    table("userId", userId);
    table("password", password);
}

// Works on a copy, so the real password stays in this object. The base method is called by its
// qualified name because a plain ToString call would dispatch back to this override and recurse
// without end. The mask has a fixed length: an empty password also shows as three asterisks.
std::string Authentication::ToString() const {
    Authentication masked = *this;
    masked.password = "***";
    return masked.IdentifiableEntity::ToString();
}

// Two ids meet here: objectId, from the base call, is this record's own, while authObjectId points
// to the Authentication record.
void ShardedUser::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("shardId", shardId);
    table("authObjectId", authObjectId);
    table("nickname", nickname);
    table("channel", channel);
}

void User::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("gold", gold);
    table("diamond", diamond);
    table("nicknameReset", nicknameReset);
    table("ticket", ticket);
    table("lastTicketCharge", lastTicketCharge);
    table("termsAgree", termsAgree);
    table("welcomeGift", welcomeGift);
    table("clearCount", clearCount);
}

// Inside the class, Entity means the base class and not the namespace of the same name. That base
// has no id, so no objectId is listed.
void UserPublicData::JsonFields(Engine::JsonTable& table) {
    Entity::JsonFields(table);
    table("nickname", nickname);
    table("pianoId", pianoId);
    table("pianoLevel", pianoLevel);
    table("level", level);
}

void SubscriptionEntity::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("holdDays", holdDays);
    table("remainDays", remainDays);
    table("referenceDate", referenceDate);
}

void PlayStatus::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("message", message);
    // The id is optional but its score is a plain int that starts at 0, so only the id can tell
    // that there is no best piano yet. The composer pair below works the same way.
    table("bestPianoId", bestPianoId);
    table("bestPianoScore", bestPianoScore);
    table("bestComposerId", bestComposerId);
    table("bestComposerScore", bestComposerScore);
    table("totalPlay", totalPlay);
    table("totalTop3", totalTop3);
    table("bestScore", bestScore);
    table("earnStars", earnStars);
    table("earnMarbles", earnMarbles);
    table("allComboCount", allComboCount);
    table("avgScore", avgScore);
    table("avgAccuracy", avgAccuracy);
    table("avgDifficulty", avgDifficulty);
    table("easyPlayCount", easyPlayCount);
    table("normalPlayCount", normalPlayCount);
    table("hardPlayCount", hardPlayCount);
    table("maxDiffPatternId", maxDiffPatternId);
}

}  // namespace Program::Model::Domain::Entity
