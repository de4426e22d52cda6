#pragma once

#include "foundation/algorithm/interpolable.h"
#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D::UI {

/// Blends its size delta between two sizes by the current area's aspect ratio. In every pair, x is for the width and
/// y for the height.
class ResponsiveSize : public Responsive {
public:
    // Set by the scene.
    Engine::Shared<Algorithm::IInterpolable> horzInterpolator, vertInterpolator;  ///< Linear when missing.
    Engine::Vec2 minAspectRatio, maxAspectRatio;
    bool horizontal = true;
    bool vertical = true;
    Engine::Vec2 minSize, maxSize;

    /// 0..1 across each range; 0 for an empty one.
    Engine::Vec2 ToNormalizedAspectRatio(float aspectRatio) const;
    Engine::Vec2 ToInterpolatedAspectRatio(Engine::Vec2 normalizedAspectRatio) const;
    Engine::Vec2 ToSize(Engine::Vec2 aspectRatio) const;
    /// The ratio alone decides the size.
    void UpdateLayoutBySize(Engine::Vec2 viewSize, Engine::Vec2 interpolatedViewRatio);

    int Order() const override { return 1; }

protected:
    void OnResize() override;
};

}  // namespace Ext::Quelt3D::UI
