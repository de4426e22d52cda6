/*
 * Supplies the objectId key that derived entities add by calling this JsonFields first.
 */
#include "net/entities/entity.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity::Base {

void IdentifiableEntity::JsonFields(Engine::JsonTable& table) {
    table("objectId", objectId);
}

}  // namespace Program::Model::Domain::Entity::Base
