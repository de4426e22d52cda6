#pragma once

#include "platform/engine/graphics/world_sprite.h"
#include "platform/engine/scene/box_collider.h"

namespace Ext::Quelt3D {

/// Scales a world sprite so that it covers a rectangle, each time it is enabled.
class SpriteResizer : public Engine::Component {
public:
    enum class TYPE {
        Fixed,
        Expand,  ///< The rectangle is first widened to the screen's proportions.
    };

    // Set by the scene.
    Engine::Ref<Engine::Transform> cachedTransform;  ///< What is scaled; this node when unset.
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::WorldSprite> spriteRenderer;
    Engine::Ref<Engine::BoxCollider> optionalCollider;
    float scalePerUnit = 100;
    TYPE type = TYPE::Fixed;

    TYPE Type() const { return type; }
    void SetType(TYPE value) { type = value; }

    void UpdateResize();
    void UpdateCollider();

protected:
    void WhenEnabled() override;

private:
    const Engine::Sprite* ShownSprite() const;
};

}  // namespace Ext::Quelt3D
