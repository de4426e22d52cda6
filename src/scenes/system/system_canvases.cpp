/*
 * Builds the tree of nodes that survives scene loads and stacks its layers. Layers on the main
 * camera are ranked by their sorting order, the foremost camera has a greater depth, and canvases
 * without a camera come after both. The entry point removes an earlier tree, adds the new root and
 * the cameras, and then hands the cameras to one builder for each layer. A layer that must keep
 * working while a play switches a canvas off has a canvas of its own.
 */
#include "scenes/system/system_canvases.h"

#include "core/scene/force_awake_component.h"
#include "scenes/kit/kit.h"
#include "scenes/system/loading_screen.h"
#include "scenes/system/overlays.h"
#include "toolkit/layout/managed_canvas.h"
#include "views/background/blur_control.h"
#include "views/overlays/system_canvases.h"
#include "views/popups/popup_root.h"

namespace Program {

using Engine::Builder;
using Engine::Camera;
using Engine::Canvas;
using Engine::Ref;

namespace {

// The orders of the two canvases without a camera, which are drawn last.
constexpr int BUSY_ORDER = 0;
constexpr int FOREMOST_POPUPS_ORDER = 1;

// Marks the root of the tree. Being registered as the instance lets a later build find the tree
// and remove it, and keeping the node across scenes carries all its children along.
class SystemRoot : public Engine::Component, public View::SceneSingleton<SystemRoot> {
protected:
    void WhenCreated() override {
        RegisterInstance();
        GetNode().KeepAcrossScenes();
    }
};

Camera& AddCamera(Builder node, float depth) {
    auto& camera = node.Add<Camera>();
    camera.depth = depth;
    return camera;
}

// A null `camera` is a valid argument and asks for an overlay canvas. The mode is derived from it
// here, so a caller cannot pass a mode and a camera that disagree.
Canvas& AddCanvas(Builder node, const Ref<Camera>& camera, int order) {
    auto& canvas = node.Add<Canvas>();
    canvas.SetMode(camera ? Canvas::Mode::Camera : Canvas::Mode::Overlay);
    canvas.SetCamera(camera);
    canvas.SetSortingOrder(order);
    return canvas;
}

void BuildBackground(Builder layer, const Ref<Camera>& camera) {
    layer.Add<View::BackgroundSystemCanvas>().canvas = AddCanvas(layer, camera, Kit::Layer::BACKGROUND);
    // The background picture starts inactive, so this plain colour is what shows until it is
    // switched on. It is added first in order to lie behind the picture.
    layer.Child("Ink").Fill().Add<Engine::Image>().SetColor(Kit::INK);
    BuildAnimatedBackground(layer.Child("AnimatedBackground"));
}

void BuildForeground(Builder layer, const Ref<Camera>& camera) {
    // No children are added at this point. The component makes the canvas reachable through its
    // instance, and the top bar later builds itself under that node.
    layer.Add<View::ForegroundSystemCanvas>().canvas = AddCanvas(layer, camera, Kit::Layer::FOREGROUND);
}

/// Apart from the foreground canvas, which a play switches off while it still loads.
void BuildLoadingLayer(Builder layer, const Ref<Camera>& camera) {
    AddCanvas(layer, camera, Kit::Layer::LOADING);
    layer.Add<ForceAwakeComponent>();
    BuildLoadingScreen(layer.Child("LoadingScreen"));
}

void BuildForemost(Builder layer, const Ref<Camera>& camera) {
    auto& foremost = layer.Add<View::ForemostGroundSystemCanvas>();
    // Order 0 is enough because no other canvas uses the foremost camera; the camera's depth is
    // what lifts this layer over the main ones.
    foremost.canvas = AddCanvas(layer, camera, 0);
    foremost.blurSystem = layer.Add<Engine::BackdropBlur>();

    BuildFade(layer.Child("Fade"));
    // Added after the fade, so a toast lies over it.
    BuildToast(layer.Child("Toast"));
}

/// Apart from the foremost canvas, which a play switches off: a wait or a request must be able to end at any time.
void BuildBusyOverlays(Builder layer) {
    AddCanvas(layer, nullptr, BUSY_ORDER);
    layer.Add<ForceAwakeComponent>();
    BuildLoadingIndicator(layer.Child("LoadingIndicator"));
    BuildWait(layer.Child("Wait"));
}

/// Foremost popups report errors, so they lie over every fade, lock and loading screen.
void BuildPopupRoot(Builder system, const Ref<Camera>& camera) {
    const Builder popups = system.Child("Popups");
    auto& root = popups.Add<View::Pop::PopupRoot>();
    root.canvas = AddCanvas(popups, camera, Kit::Layer::POPUPS);
    // The second canvas hangs from the system root and not from "Popups", since it has no camera
    // and its own order, one above the busy overlays.
    root.foremostCanvas = AddCanvas(system.Child("ForemostPopups"), nullptr, FOREMOST_POPUPS_ORDER);
}

void BuildSharedBlur(Builder node) {
    auto& effect = node.Add<Engine::BackdropBlur>();
    // The effect starts disabled, and the manager on the same node holds it as its target.
    effect.SetEnabled(false);
    node.Add<BackdropBlurAutoManager>().target = effect;
}

}  // namespace

void BuildSystemCanvases(Engine::SceneBuilder& scene) {
    // On the first build there is no instance and nothing to remove. Later the old tree must be
    // gone at once, before the new root is created and registers itself; otherwise two roots would
    // exist side by side.
    if (const auto earlier = SystemRoot::Instance()) earlier->GetNode().DestroyNow();

    const Builder system = scene.Root("System");
    system.Add<SystemRoot>();

    // The manager owns the references to both cameras, and the layers below read them from it, so
    // the cameras have to be made first.
    auto& cameras = system.Add<Ext::Quelt3D::UI::ManagedCanvasManager>();
    cameras.mainCamera = AddCamera(system.Child("MainCamera"), 0);
    // Depth 1 against 0 for the main camera, so what this camera shows is drawn over it.
    cameras.foremostCamera = AddCamera(system.Child("ForemostCamera"), 1);

    BuildBackground(system.Child("BackgroundCanvas"), cameras.mainCamera);
    BuildForeground(system.Child("ForegroundCanvas"), cameras.mainCamera);
    BuildLoadingLayer(system.Child("LoadingCanvas"), cameras.mainCamera);
    BuildForemost(system.Child("ForemostCanvas"), cameras.foremostCamera);
    BuildBusyOverlays(system.Child("BusyCanvas"));
    BuildPopupRoot(system, cameras.mainCamera);
    BuildSharedBlur(system.Child(Kit::SHARED_BLUR));
}

}  // namespace Program
