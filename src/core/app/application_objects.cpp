#include "core/app/application_objects.h"

#include "core/ads/ads_starter.h"
#include "core/ads/lovin_ads.h"
#include "core/app/restart.h"
#include "core/app/startup.h"
#include "core/scene/area_component.h"
#include "core/scene/event_system.h"
#include "core/web_view/web_view_helper.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/scene/scenes.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;

namespace Program {

namespace {

void BuildAdverts(Builder node) {
    node.Add<AppLovinListener>();
    node.Add<AdsStarter>().listenerName = node.GetNode().Name();
}

/// A web page covers the whole screen, above all of the game's own canvases.
void BuildWebViewArea(Builder node) {
    constexpr int SORTING_ORDER = 1000;

    auto& canvas = node.Add<Canvas>();
    canvas.SetMode(Canvas::Mode::Overlay);
    canvas.SetSortingOrder(SORTING_ORDER);
    node.Add<WebViewContainer>();
}

}  // namespace

Startup& BuildApplicationObjects(SceneBuilder& scene) {
    // Roots become active in order, so the services find the task host when they open.
    const Builder app = scene.Root("App");
    app.Add<Ext::Quelt3D::CoroutineTaskManager>();
    app.Add<AreaComponent>();
    app.Add<PostUpdater>();
    BuildWebViewArea(app.Child("WebViewArea"));

    const Builder root = scene.Root("Startup");
    auto& startup = root.Add<Startup>();
    startup.appObject = app;
    startup.mainEventSystem = app.Add<EventSystem>();
    root.Add<Terminator>().appObject = app;
    BuildAdverts(root.Child("Adverts"));
    return startup;
}

void RegisterCoreScenes() {
    Scenes::Register(Restart::SCENE, [](SceneBuilder& scene) { scene.Root("Restart").Add<Restart>(); });
    Scenes::Register("Next", [](SceneBuilder&) {});
}

}  // namespace Program
