/*
 * Crops by uv scale alone, measuring the shape from the sprite's own area so that the view's
 * proportions are kept.
 */
#include "toolkit/layout/responsive_uv_image.h"

#include "toolkit/graphics/optimized_rect_image.h"

namespace Ext::Quelt3D::UI {

void ResponsiveUvImage::UpdateLayoutByCropedSprite(Engine::Vec2 viewSize) {
    const auto& sprite = targetRectImage->GetSprite();
    if (sprite) targetRectImage->SetUv(targetRectImage->UvOffset(), GetCropedUvScale(viewSize, sprite->Area().Size()));
}

}  // namespace Ext::Quelt3D::UI
