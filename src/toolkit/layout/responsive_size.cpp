/*
 * Turns the area's aspect ratio into a position within a range, eases it, and uses the result to
 * blend between two sizes. Each axis has its own range, easing and sizes.
 */
#include "toolkit/layout/responsive_size.h"

namespace Ext::Quelt3D::UI {

using Engine::Vec2;

// With a range of 1 to 2, a ratio of 1.5 gives 0.5; sizes of 100 and 300 then blend to 200 if
// there is no interpolator.
Vec2 ResponsiveSize::ToNormalizedAspectRatio(float aspectRatio) const {
    return {Engine::InverseLerp(minAspectRatio.x, maxAspectRatio.x, aspectRatio),
            Engine::InverseLerp(minAspectRatio.y, maxAspectRatio.y, aspectRatio)};
}

Vec2 ResponsiveSize::ToInterpolatedAspectRatio(Vec2 normalizedAspectRatio) const {
    const auto ease = [](const auto& interpolator, float t) { return interpolator ? interpolator->Interpolate(t) : t; };
    return {ease(horzInterpolator, normalizedAspectRatio.x), ease(vertInterpolator, normalizedAspectRatio.y)};
}

Vec2 ResponsiveSize::ToSize(Vec2 aspectRatio) const {
    return {Engine::Lerp(minSize.x, maxSize.x, aspectRatio.x), Engine::Lerp(minSize.y, maxSize.y, aspectRatio.y)};
}

void ResponsiveSize::UpdateLayoutBySize(Vec2 /*viewSize*/, Vec2 interpolatedViewRatio) {
    const Vec2 size = ToSize(interpolatedViewRatio);
    // Read first so that an axis that is switched off keeps its present size delta.
    const Vec2 current = GetRectTransform().SizeDelta();
    GetRectTransform().SetSizeDelta({horizontal ? size.x : current.x, vertical ? size.y : current.y});
}

void ResponsiveSize::OnResize() {
    UpdateLayoutBySize(GetAreaSizeByCurrent(),
                       ToInterpolatedAspectRatio(ToNormalizedAspectRatio(CurrentAspectRatio())));
}

}  // namespace Ext::Quelt3D::UI
