#pragma once

#include <string>

namespace Engine {
class JsonTable;
}

namespace Program::Model::Domain {

/// Plain data that is read from a JSON object: a row of a content sheet or an entity of the game server.
class JsonRecord {
public:
    virtual ~JsonRecord() = default;

    /// Binds the keys to the fields. An override starts with its base's.
    virtual void JsonFields(Engine::JsonTable& /*table*/) {}

    /// Indented JSON under the same keys, for logs.
    virtual std::string ToString() const;

protected:
    JsonRecord() = default;
};

}  // namespace Program::Model::Domain
