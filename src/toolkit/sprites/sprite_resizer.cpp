/*
 * Fits a world sprite to a rectangle by scaling a transform, and sizes an optional collider to the
 * sprite's bounds. Enabling runs both steps; later changes need the update methods to be called
 * again.
 */
#include "toolkit/sprites/sprite_resizer.h"

#include "platform/engine/graphics/geometry.h"
#include "platform/engine/scene/transform.h"
#include "toolkit/engine/screen_area.h"

namespace Ext::Quelt3D {

using namespace Engine;

void SpriteResizer::UpdateResize() {
    const Sprite* sprite = ShownSprite();
    // The area test also prevents a division by zero below.
    if (!rectTransform || !sprite || !HasArea(sprite->Area())) return;

    const Vec2 size = rectTransform->Size();
    // A rectangle 2 wide and a sprite of 50 pixels give 2 / 50 * 100 = 4.
    Vec2 scale = size / sprite->Area().Size() * scalePerUnit;
    if (type == TYPE::Expand) scale *= QueltExtension::CalcExpandAspectScale(size);

    Transform& scaled = cachedTransform ? *cachedTransform : GetTransform();
    scaled.SetLocalScale({scale, scaled.LocalScale().z});
}

void SpriteResizer::UpdateCollider() {
    const Sprite* sprite = ShownSprite();
    if (optionalCollider && sprite) optionalCollider->size = sprite->Bounds().Size();
}

void SpriteResizer::WhenEnabled() {
    UpdateResize();
    UpdateCollider();
}

const Sprite* SpriteResizer::ShownSprite() const {
    return spriteRenderer ? spriteRenderer->GetSprite().get() : nullptr;
}

}  // namespace Ext::Quelt3D
