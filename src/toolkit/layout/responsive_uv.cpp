/*
 * Compares the shapes of the view and the picture to find the largest centred part of the picture
 * with the view's shape.
 */
#include "toolkit/layout/responsive_uv.h"

namespace Ext::Quelt3D::UI {

using Engine::Vec2;

Vec2 ResponsiveUv::ToRatio(float width, float height) {
    // Also keeps a size of zero by zero from being divided by itself.
    if (width == height) return {1, 1};
    return width > height ? ToRatioWhenWidthIsOne(width, height) : ToRatioWhenHeightIsOne(width, height);
}

float ResponsiveUv::GetScaleFactor(Vec2 sourceSize, Vec2 targetRectSize) {
    const Vec2 factors = sourceSize / targetRectSize;
    return ToRatio(sourceSize).x == ToRatio(targetRectSize).x ? factors.x : factors.y;
}

Vec2 ResponsiveUv::GetCropedUvScale(Vec2 viewSize, Vec2 spriteSize) {
    // A 200x100 view on a 100x100 sprite has factor 2, so (400, 200) / 100 = (4, 2), which becomes
    // (1, 0.5): full width, half the height.
    return ToRatio(viewSize * GetScaleFactor(viewSize, spriteSize) / spriteSize);
}

void ResponsiveUvRawImage::UpdateLayoutByCropedTexture(Vec2 viewSize) {
    const auto& texture = targetRawImage->GetTexture();
    if (!texture) return;

    const Vec2 size = originUvSize * GetCropedUvScale(viewSize, originUvSize * texture->Size());
    const Vec2 corner = (originUvSize - size) / 2.0f;
    targetRawImage->SetUvArea({corner.x, corner.y, size.x, size.y});
}

}  // namespace Ext::Quelt3D::UI
