#pragma once

#include "core/domain/play_types.h"
#include "net/api/endpoint.h"
#include "net/entities/collection_entities.h"

namespace Program::Model::Service::Api::Http {

/// The player's pianos.
class PianoInventory {
public:
    static constexpr const char* CLASSNAME = "PianoInventory";

    static Handle getStatus(Callback<List<Entity::Piano>> callback);
    static Handle equip(int64_t pianoId, Callback<> callback);
    static Handle upgrade(int64_t pianoId, Callback<Object<Entity::Piano>> callback);

    /// The mode and the session name the play that earned it, if one did.
    static Handle takePiano(int64_t pianoId, std::optional<Type::GameModeType> gameMode,
                            std::optional<int64_t> sessionId, Callback<> callback);
};

}  // namespace Program::Model::Service::Api::Http
