#pragma once

#include <string>

#include "foundation/containers/point.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// An element that lays itself out when it is created and again whenever the screen's size changes. All geometry is
/// in design units.
class Responsive : public ManagedUIComponent {
public:
    enum class AreaMode {
        Screen,    ///< The whole screen: at least the design size in each direction.
        Safe,      ///< The safe area; its position is the offset of its centre from the screen's.
        Viewport,  ///< The design size.
    };

    enum class LayoutMode { None, Portrait, Landscape };

    // Set by the scene.
    AreaMode areaMode = AreaMode::Screen;  ///< The current area.

    /// The design size. Until the application sets it, it is zero and every area is empty.
    static Engine::Vec2 ViewportAreaSize();
    static void SetViewportAreaSize(Engine::Vec2 size);

    /// Call late in each frame: lays everything out if the screen's size has changed.
    static void UpdateViews();
    /// With `resize`, lays every element out, in ascending Order. What one throws ends the pass.
    static void ResetLayoutAll(bool resize);

    /// The size in pixels for which UpdateViews last laid out.
    static Point2 GetScreenSize();
    /// The elements never choose a mode; the views do.
    static LayoutMode GetLayoutMode() { return LayoutMode::None; }

    static Engine::Rect GetAreaRectByMode(AreaMode mode);
    static Engine::Vec2 GetAreaSizeByMode(AreaMode mode) { return GetAreaRectByMode(mode).Size(); }
    static Engine::Vec2 GetAreaPositionByMode(AreaMode mode) { return GetAreaRectByMode(mode).Min(); }
    Engine::Vec2 GetAreaSizeByCurrent() const { return GetAreaSizeByMode(areaMode); }
    Engine::Vec2 GetAreaPositionByCurrent() const { return GetAreaPositionByMode(areaMode); }

    /// Lays this element out now.
    void UpdateResize() { OnResize(); }

    /// An element that reads the layout of others has a higher order than they.
    virtual int Order() const { return 0; }

    std::string ToString() const override;

protected:
    virtual void OnResize() = 0;

    /// Registers the element and lays it out; an override calls it.
    virtual void OnAwake();
    /// Takes it out of the registry; an override calls it.
    virtual void OnDestroyed();

    void WhenCreated() override { OnAwake(); }
    void WhenDestroyed() override { OnDestroyed(); }

    /// The current area's width over its height.
    float CurrentAspectRatio() const;
    /// The scale at which the design size just fits the safe area.
    static float SafeAreaScale();

private:
    bool isRegisted_ = false;
};

}  // namespace Ext::Quelt3D::UI
