/*
 * Builds the first scene from the system canvases, the application objects and the top bar, in
 * that order, and registers it as "First" before the core scenes.
 */
#include "scenes/system/first_scene.h"

#include "core/app/application_objects.h"
#include "platform/engine/scene/scenes.h"
#include "scenes/system/system_canvases.h"
#include "scenes/system/top_bar.h"

namespace Program {

namespace {

void BuildFirstScene(Engine::SceneBuilder& scene) {
    BuildSystemCanvases(scene);
    BuildApplicationObjects(scene);
    AddTopBar(scene);
}

}  // namespace

void RegisterSystemScenes() {
    Engine::Scenes::Register("First", &BuildFirstScene);
    RegisterCoreScenes();
}

}  // namespace Program
