#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/graphics/sprite.h"
#include "platform/runtime/ordered_map.h"

namespace Ext::Quelt3D::UI {

/// A list of sprites with a look-up by name, which is empty until ResetMap or ForceUpdateAll has run.
class SpriteSheet {
public:
    using SpriteList = std::vector<Engine::Shared<Engine::Sprite>>;
    using SpritesByName = Engine::OrderedMap<std::string, Engine::Shared<Engine::Sprite>>;

    explicit SpriteSheet(SpriteList sprites = {}) : sprites_(std::move(sprites)) {}

    SpriteList& Sprites() { return sprites_; }
    const SpritesByName& SpriteMap() const { return spriteMap_; }

    // Each of these three tells whether it changed the list.

    bool ForceUpdateAll();
    bool RemoveMissingSprites();
    /// The first sprite of a name wins; later ones are warned of and, with `removeExceptSprites`, leave the list.
    bool ResetMap(bool removeExceptSprites);

    /// Ascending.
    std::vector<int> GetMissingSpriteIndexes() const;
    /// Throws for an index outside the list.
    SpriteList IndexesToSprites(std::span<const int> indexes) const;

private:
    /// False, after a warning, when the sprite could not be added.
    bool AddToMap(const Engine::Shared<Engine::Sprite>& sprite);

    SpriteList sprites_;
    SpritesByName spriteMap_;
};

}  // namespace Ext::Quelt3D::UI
