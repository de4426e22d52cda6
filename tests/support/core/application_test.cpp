/*
 * Starts and ends the real application within one test. The constructor empties the global hooks
 * and registers the plain scenes and popups; the test then fills the hooks it needs and calls
 * Start, which loads the first scene. The waits step the driver until a present or a restart is
 * complete. The destructor takes down the world first and the global state after it.
 */
#include "support/core/application_test.h"

#include "core/analytics/analyst.h"
#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "core/app/application_objects.h"
#include "core/app/locale_text.h"
#include "core/app/restart.h"
#include "core/app/startup.h"
#include "core/errors/except_handler.h"
#include "core/storage/app_storage.h"
#include "core/storage/old_file_remover.h"
#include "core/versions/versions.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/world.h"
#include "support/core/plain_overlays.h"
#include "views/base/present_view.h"

using namespace Engine;
using namespace Program;
using namespace Program::Core;
using namespace Program::Model::Service;

namespace Testing {

namespace {

// The hooks are global, so they are emptied both before and after a test; otherwise one test's
// hooks would still be in place for the next. A new set of hooks has to be added here.
void EmptyHooks() {
    AppHooks::Get() = {};
    AppStorage::GetHooks() = {};
    Versions::GetHooks() = {};
    LocaleText::Hook() = nullptr;
    Implement::AppImpl::GetHooks() = {};
    Implement::Analyst::GetHooks() = {};
    Implement::ExceptHandler::GetHooks() = {};
}

void BuildFirstScene(SceneBuilder& scene) {
    BuildPlainOverlays(scene);
    BuildApplicationObjects(scene);
}

}  // namespace

ApplicationTest::ApplicationTest() {
    EmptyHooks();
    Util::OldFileRemover::Clear();
    // Ties the mixer to the game's frames, so sound advances whenever the driver steps.
    game.beforeFrame.Add([this](auto) { mixer.CatchUp(); });

    Scenes::Register("First", &BuildFirstScene);
    RegisterCoreScenes();
    RegisterPlainPopups();
}

ApplicationTest::~ApplicationTest() {
    // The world goes first, so its objects are gone before the content services are disposed of
    // and the hooks are emptied.
    World::Reset();
    ContentsSingletonDisposer::Run();
    Startup::SetForceStartPresent(nullptr);
    EmptyHooks();
}

void ApplicationTest::Start(PresentType firstPresent) {
    Startup::SetForceStartPresent(firstPresent);
    Scenes::LoadNow(Scenes::First());
    // With a null `firstPresent` nothing is forced or awaited, and Start returns right after the
    // scene has loaded.
    if (firstPresent) WaitForPresent(firstPresent);
}

void ApplicationTest::AddSceneFor(PresentType present) {
    // The scene takes the present's own name, and the lambda copies `present` because the scene is
    // built later.
    Scenes::Register(present.Name(), [present](SceneBuilder& scene) {
        const Builder root = scene.Root(present.Name());
        auto& view = root.Add<View::PresentView>();
        view.baseCanvas = root.Add<Canvas>();
        view.group = root.Add<GroupAlpha>();
    });
}

void ApplicationTest::WaitForPresent(PresentType present) {
    const auto isOpen = [present] {
        return Present::IsOpened() && Present::CurrentPresent() && Present::CurrentPresentType() == present;
    };
    game.WaitUntil(isOpen, 10s, present.Name());
}

void ApplicationTest::WaitForRestart() {
    // The generation is read on entry, so call this before the restart completes. With a
    // generation of 3, it waits for 4 or more; a restart that is already over would not count, and
    // the wait would run out after 2 s.
    const int before = Restart::Generation();
    game.WaitUntil([before] { return Restart::Generation() > before; }, 2s, "a soft restart");
}

}  // namespace Testing
