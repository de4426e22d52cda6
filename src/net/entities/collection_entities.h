#pragma once

#include <cstdint>

#include "net/entities/entity.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Entity {

struct User;

/// A piano that the player owns.
struct Piano : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t pianoId = 0;  ///< Code of the `PianoData`.
    int level = 0;        ///< Upgrade level.
    bool equip = false;

    /// A piano that the client has unlocked itself, and that so has no object id yet: level 1, not equipped.
    static Engine::Shared<Piano> CreateByLocal(const User& user, int64_t pianoId);

    void JsonFields(Engine::JsonTable& table) override;
};

/// The player's progress with one composer.
struct Composer : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t composerId = 0;  ///< Code of the `ComposerData`.
    int64_t stat = 0;
    int exp = 0;        ///< Experience with the composer.
    int playCount = 0;  ///< Plays of the composer's music.

    void JsonFields(Engine::JsonTable& table) override;
};

/// The three pieces of today's rotation.
struct RotationMusicEntity : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t music1 = 0;  ///< Code of a `MusicData`, as are the next two.
    int64_t music2 = 0;
    int64_t music3 = 0;
    int resetCount = 0;
    int64_t expiredAt = 0;  ///< End of the rotation.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A chart that the player has collected.
struct MusicCollection : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t patternId = 0;
    bool clear = false;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
