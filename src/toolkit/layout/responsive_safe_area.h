#pragma once

#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D::UI {

/// Fits its rectangle to the safe area, scaled so that the design size fits inside. Hang it from the parent's centre.
class ResponsiveSafeArea : public Responsive {
public:
    // Set by the scene.
    bool setActualSize = false;  ///< Take the size in design units, unscaled, and stay in place.

    bool SetActualSize() const { return setActualSize; }
    void SetSetActualSize(bool value) { setActualSize = value; }

    /// From pixels to design units.
    static Engine::Rect CalcWithScreen(const Engine::Rect& safeAreaRect);
    void UpdateSafeArea(const Engine::Rect& safeAreaRect, Engine::Vec2 baseSize);

protected:
    void OnResize() override;
};

/// Undoes the safe area's scale on the chosen axes.
class ResponsiveScale : public Responsive {
public:
    // Set by the scene.
    bool horizontal = false;
    bool vertical = false;

    int Order() const override { return 1; }

protected:
    void OnResize() override;
};

}  // namespace Ext::Quelt3D::UI
