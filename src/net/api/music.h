#pragma once

#include "net/api/endpoint.h"
#include "net/entities/collection_entities.h"

namespace Program::Model::Service::Api::Http {

/// A user's composer statuses, and the music in rotation.
class Music {
public:
    static constexpr const char* CLASSNAME = "Music";

    static Handle getStatus(int64_t userObjectId, Callback<List<Entity::Composer>> callback);
    static Handle getRotationList(Callback<Object<Entity::RotationMusicEntity>> callback);
    static Handle rotationListReset(Callback<Object<Entity::RotationMusicEntity>> callback);
};

}  // namespace Program::Model::Service::Api::Http
