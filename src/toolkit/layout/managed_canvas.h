#pragma once

#include "platform/engine/graphics/canvas.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// Holds the game's two cameras. It starts ahead of the canvases that bind to it.
class ManagedCanvasManager : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Camera> mainCamera, foremostCamera;

    ManagedCanvasManager() { SetStartOrder(-1); }

    /// The one that started last, for as long as it lives.
    static Engine::Ref<ManagedCanvasManager> Instance();

    const Engine::Ref<Engine::Camera>& MainCamera() const { return mainCamera; }
    void SetMainCamera(const Engine::Ref<Engine::Camera>& camera) { mainCamera = camera; }
    const Engine::Ref<Engine::Camera>& ForemostCamera() const { return foremostCamera; }
    void SetForemostCamera(const Engine::Ref<Engine::Camera>& camera) { foremostCamera = camera; }

    /// The own flag of the camera's node; false without a camera.
    bool EnableMainCamera() const;
    void SetEnableMainCamera(bool enable);
    bool EnableForemostCamera() const;
    void SetEnableForemostCamera(bool enable);

protected:
    void WhenStarted() override;
};

/// Binds a canvas to one of the manager's cameras when it starts.
class ManagedCanvas : public ManagedUIComponent {
public:
    enum class Mode { Default, Foremost };

    // Set by the scene.
    Engine::Ref<Engine::Canvas> canvas;  ///< By default the node's own.
    Mode mode = Mode::Default;

    Mode GetMode() const { return mode; }
    const Engine::Ref<Engine::Canvas>& Canvas() const { return canvas; }
    /// Binds it at once.
    void SetCanvas(const Engine::Ref<Engine::Canvas>& value);

    /// Does nothing without a canvas or a manager.
    void Setup();

protected:
    void WhenBuilt() override;
    void WhenStarted() override { Setup(); }
};

}  // namespace Ext::Quelt3D::UI
