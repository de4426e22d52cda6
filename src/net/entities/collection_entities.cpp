/*
 * Maps the player's collection records to JSON keys, each after the objectId key of the base, and
 * builds pianos that start out on the client. Such a piano has the same type as one from the
 * server and differs only in its placeholder id.
 */
#include "net/entities/collection_entities.h"

#include "net/entities/account_entities.h"
#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

void Piano::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("pianoId", pianoId);
    table("level", level);
    table("equip", equip);
}

Engine::Shared<Piano> Piano::CreateByLocal(const User& user, int64_t pianoId) {
    auto piano = Engine::MakeShared<Piano>();
    // Replaces the default of 0 with -1 to mark that the server has not given an id. Code that
    // sends or looks up pianos by objectId must expect this value, which several local pianos can
    // share.
    piano->objectId = -1;
    piano->owner = user.objectId;
    piano->pianoId = pianoId;
    // The equip flag is left at its default, false.
    piano->level = 1;
    return piano;
}

void Composer::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("composerId", composerId);
    table("stat", stat);
    table("exp", exp);
    table("playCount", playCount);
}

void RotationMusicEntity::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("music1", music1);
    table("music2", music2);
    table("music3", music3);
    table("resetCount", resetCount);
    table("expiredAt", expiredAt);
}

void MusicCollection::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("patternId", patternId);
    table("clear", clear);
}

}  // namespace Program::Model::Domain::Entity
