#pragma once

#include "toolkit/layout/responsive_uv.h"

namespace Ext::Quelt3D::UI {

class OptimizedRectImage;

class ResponsiveUvImage : public ResponsiveUv {
public:
    // Set by the scene.
    Engine::Ref<OptimizedRectImage> targetRectImage;

    /// Keeps the image's uv offset. Does nothing while it has no sprite.
    void UpdateLayoutByCropedSprite(Engine::Vec2 viewSize);

protected:
    void OnResize() override { UpdateLayoutByCropedSprite(GetAreaSizeByCurrent()); }
};

}  // namespace Ext::Quelt3D::UI
