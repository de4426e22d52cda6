#pragma once

#include "platform/engine/graphics/raw_image.h"
#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D::UI {

/// Crops a picture to the current area's aspect ratio, so that it covers the area undistorted.
class ResponsiveUv : public Responsive {
public:
    /// The size with its longer side as 1.
    static Engine::Vec2 ToRatio(float width, float height);
    static Engine::Vec2 ToRatio(Engine::Vec2 size) { return ToRatio(size.x, size.y); }
    static Engine::Vec2 ToRatioWhenWidthIsOne(float width, float height) { return {1, height / width}; }
    static Engine::Vec2 ToRatioWhenHeightIsOne(float width, float height) { return {width / height, 1}; }

    static float GetScaleFactor(Engine::Vec2 sourceSize, Engine::Vec2 targetRectSize);
    /// The share of the picture, on each axis, that has the view's aspect ratio.
    static Engine::Vec2 GetCropedUvScale(Engine::Vec2 viewSize, Engine::Vec2 spriteSize);

    int Order() const override { return 1; }
};

class ResponsiveUvRawImage : public ResponsiveUv {
public:
    // Set by the scene.
    Engine::Ref<Engine::RawImage> targetRawImage;
    Engine::Vec2 originUvSize;  ///< The share of the texture that is shown at most; (1, 1) for all of it.

    /// Centres the crop in that share. Does nothing while the image has no texture.
    void UpdateLayoutByCropedTexture(Engine::Vec2 viewSize);

protected:
    void OnResize() override { UpdateLayoutByCropedTexture(GetAreaSizeByCurrent()); }
};

}  // namespace Ext::Quelt3D::UI
