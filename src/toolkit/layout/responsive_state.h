#pragma once

#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D::UI {

/// Is on only while the current area's aspect ratio lies in a range, both ends included.
class ResponsiveState : public Responsive {
public:
    // Set by the scene.
    float startAspectRatio = 0;
    float endAspectRatio = 99;
    bool modifyShown = true;
    bool modifyActivate = true;
    bool modifyVisible = true;

    bool ContainsAspectRatio(float aspectRatio) const {
        return startAspectRatio <= aspectRatio && aspectRatio <= endAspectRatio;
    }

    void ResetState();

    int Order() const override { return 1; }

protected:
    void OnResize() override { ResetState(); }
};

}  // namespace Ext::Quelt3D::UI
