#pragma once

#include "views/base/base_view.h"

namespace Program::View {

/// Bars over the parts of the screen that lie outside the design area: left and right of it on a wider screen, above
/// and below it on any other.
class Bezel : public BaseView {
public:
    // Set by the scene.
    bool useLeft = true, useTop = true, useRight = true, useBottom = true;  ///< Which bars are placed.
    Engine::Rect screenSize{-320, -240, 640, 480};                          ///< The design area, in canvas units.
    Ref<Engine::RectTransform> left, top, right, bottom;

    /// Chooses and sizes the bars for a screen of that many pixels, and places them.
    void UpdateActualScreenSize(int w, int h);
    void Apply();

protected:
    void WhenCreated() override;

private:
    int bezelMinSize_ = 0;  ///< A bar's thickness.
    int bezelMaxSize_ = 0;  ///< Its length.
};

}  // namespace Program::View
