/*
 * Sets up the system canvases and a registered scene, then lets tests load scenes, build throwaway
 * screens and take pictures. Since no application runs here, a helper component that survives
 * scene changes updates the views in each frame. New content is followed by a Step, so that
 * callers receive it after it has been through a frame.
 */
#include "support/scenes/stage.h"

#include "scenes/kit/screen_frames.h"
#include "scenes/scenes.h"
#include "scenes/system/system_canvases.h"
#include "scenes/system/top_bar.h"
#include "toolkit/engine/screen_area.h"
#include "toolkit/layout/responsive.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/background/background_animate_image.h"

namespace Testing {

using Ext::Quelt3D::UI::Responsive;
using Program::View::BackgroundAnimateImage;
using Program::View::PresentView;

namespace {

/// Does for the views what the application would.
class Stagehand : public Engine::Component {
protected:
    // LoadScene replaces the scene this node was made in. Without this the view updates would end
    // with the first such load.
    void WhenCreated() override { GetNode().KeepAcrossScenes(); }

    // Views are updated before the responsive layout, late in the frame.
    void LateEachFrame() override {
        Program::View::BaseView::UpdateViews();
        Responsive::UpdateViews();
    }
};

void BuildStage(Engine::SceneBuilder& scene) {
    Program::BuildSystemCanvases(scene);
    Program::AddTopBar(scene);

    const Engine::Builder crew = scene.Root("Stagehand");
    crew.Add<Stagehand>();
    crew.Add<Ext::Quelt3D::CoroutineTaskManager>();
}

}  // namespace

Stage::Stage(int screenWidth, int screenHeight) : Driver(screenWidth, screenHeight) {
    // The viewport and safe area are set before any scene is loaded, so that views are built
    // against the right sizes.
    Responsive::SetViewportAreaSize(Engine::Screen::DESIGN_SIZE);
    Ext::Quelt3D::QueltExtension::SetOriginSafeArea(Engine::Screen::SafeArea(), true);
    Program::RegisterScenes();
    Engine::Scenes::Register("Stage", &BuildStage);
    Engine::Scenes::LoadNow("Stage");

    BackgroundAnimateImage::SetBackground(BackgroundAnimateImage::Background::Basic);
    Step();
}

Stage::~Stage() {
    Popup::Purge();
}

Engine::Node& Stage::Build(const Engine::Recipe& recipe) {
    const auto screen = Engine::Builder::Build(
        "Screen", nullptr, [&recipe](Engine::Builder root) { recipe(Kit::ScreenRoot(root, root.Add<PresentView>())); });
    Step();
    // Relies on the screen root having made a node of this name, the one the recipe has filled.
    return *screen->Find("SafeArea");
}

void Stage::Shoot(std::string_view name, Duration settle) {
    Run(settle);
    Screenshot(name);
}

Engine::Node& Stage::LoadScene(const std::string& scene) {
    Engine::Scenes::LoadNow(scene);
    // Takes the first root that holds a present view and passes over the others. The view is shown
    // before the step, so the frame already runs with it visible.
    for (const Engine::Ref<Engine::Node>& root : Engine::Scenes::RootsOf(scene)) {
        const Engine::Ref<PresentView> view = root->GetInChildren<PresentView>();
        if (!view) continue;

        view->SetShow(true);
        Step();
        return *root;
    }
    throw Engine::StateError("the scene " + scene + " has no present view");
}

}  // namespace Testing
