#pragma once

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/graphics/sprite.h"

namespace Engine {

/// Shows a sprite at its own bounds around the node's position. Only the node's scale sizes it, not its rectangle.
class WorldSprite : public Graphic {
public:
    const Shared<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(Shared<Sprite> sprite);

    Texture* MainTexture() const override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Shared<Sprite> sprite_;
};

}  // namespace Engine
