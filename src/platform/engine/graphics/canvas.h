#pragma once

#include <span>

#include "platform/engine/graphics/camera.h"
#include "platform/engine/scene/screen.h"

namespace Engine {

/// The root of something drawn. Graphics below it are drawn parents first, siblings in order.
///
/// A root canvas, one with no canvas above it, sizes and scales its node to cover the screen. Roots are drawn by
/// camera depth (overlays last) and then by sorting order. A nested canvas is drawn in its place in the tree until it
/// is given a sorting order, which then ranks it among all canvases of its root's camera.
class Canvas : public Component {
public:
    enum class Mode { Overlay, Camera };

    /// How the reference size is scaled to the screen.
    enum class ScaleRule {
        Fit,    ///< All of it shows; the canvas is larger in one direction.
        Cover,  ///< It covers the screen; the canvas is smaller in one direction.
        MatchWidth,
        MatchHeight,
    };

    /// The enabled canvases, in the order in which they were enabled.
    static std::span<Canvas* const> Enabled();

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    /// Counts in camera mode only, where a canvas without a camera is drawn as an overlay.
    Ref<Camera> GetCamera() const { return camera_; }
    void SetCamera(Ref<Camera> camera) { camera_ = camera; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool HasSortingOrder() const { return hasSortingOrder_; }

    Vec2 ReferenceSize() const { return referenceSize_; }
    void SetReferenceSize(Vec2 size);
    ScaleRule GetScaleRule() const { return scaleRule_; }
    void SetScaleRule(ScaleRule rule);
    /// Screen pixels to a unit of the root canvas.
    float ScaleFactor();

    /// The outermost canvas at or above this one.
    Canvas& Root();
    bool IsRoot() { return &Root() == this; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenParentChanged() override { FitToScreen(); }
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void FitToScreen();

    Mode mode_ = Mode::Overlay;
    Ref<Camera> camera_;
    int sortingOrder_ = 0;
    bool hasSortingOrder_ = false;
    Vec2 referenceSize_ = Screen::DESIGN_SIZE;
    ScaleRule scaleRule_ = ScaleRule::Fit;
};

}  // namespace Engine
