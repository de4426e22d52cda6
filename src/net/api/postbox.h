#pragma once

#include "net/api/endpoint.h"
#include "net/entities/item_entities.h"

namespace Program::Model::Service::Api::Http {

/// The player's messages. Claimed attachments come as invokes.
class Postbox {
public:
    static constexpr const char* CLASSNAME = "Postbox";

    static Handle getItemAll(Callback<> callback);
    static Handle getItem(int64_t messageId, Callback<> callback);

    /// The flag tells that there are more messages than the list holds.
    static Handle getStatus(Type::Language language, Callback<bool, List<Entity::MessageEntity>> callback);
};

}  // namespace Program::Model::Service::Api::Http
