/*
 * Turns the server's raw number pairs into named elements and maps them to JSON keys.
 */
#include "net/entities/resource_context.h"

#include "platform/runtime/error.h"
#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

void ResourceContext::JsonFields(Engine::JsonTable& table) {
    Entity::JsonFields(table);
    table("elems", elems);
}

ResourceContext::ResourceContext(const Raw& raw) {
    for (const std::vector<int64_t>& pair : raw) {
        // A pair like {7} throws, while {7, 50, 1} passes and its third number is ignored. An
        // empty list gives no elements.
        if (pair.size() < 2) throw Engine::ArgumentError("RESOURCE_CONTEXT:INCOMPLETE_PAIR");
        elems.push_back({.locale = pair[0], .value = pair[1]});
    }
}

void ResourceContext::Element::JsonFields(Engine::JsonTable& table) {
    table("locale", locale);
    table("value", value);
}

}  // namespace Program::Model::Domain::Entity
