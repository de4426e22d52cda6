#pragma once

#include <cstdint>

#include "net/records/json_record.h"

namespace Program::Model::Domain::Entity::Base {

/// An object of a game-server reply. Its time stamps are server times, in milliseconds since the base time, and its
/// `owner`, where it has one, is the object id of a user.
class Entity : public JsonRecord {
protected:
    Entity() = default;
};

/// An entity that the server keeps under an id.
class IdentifiableEntity : public Entity {
public:
    int64_t objectId = 0;

    void JsonFields(Engine::JsonTable& table) override;

protected:
    IdentifiableEntity() = default;
};

}  // namespace Program::Model::Domain::Entity::Base
