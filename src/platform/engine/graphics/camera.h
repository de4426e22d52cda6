#pragma once

#include "platform/engine/scene/component.h"
#include "platform/runtime/math.h"

namespace Engine {

/// Orders whole sets of canvases and switches them on and off: a canvas is drawn only while its camera is enabled.
///
/// All cameras share one view. The world's origin is the screen's centre, and a world unit is a design unit: the
/// design size just fits the screen.
class Camera : public Component {
public:
    /// Cameras of greater depth draw later.
    float depth = 0;

    /// The enabled camera of least depth, if any.
    static Ref<Camera> Main();

    /// Screen pixels to a world unit.
    static float PixelsPerUnit();
    /// The part of the world that the screen shows.
    static Rect View();
    /// Screen points are in pixels from the lower left corner; viewport points run 0..1 across the screen.
    static Vec2 WorldToScreen(Vec2 point);
    static Vec2 ScreenToWorld(Vec2 point);
    static Vec2 WorldToViewport(Vec2 point);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Engine
