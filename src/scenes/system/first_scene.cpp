#include "scenes/system/first_scene.h"

#include "core/app/application_objects.h"
#include "platform/engine/scene/scenes.h"

namespace Program {

namespace {

void BuildFirstScene(Engine::SceneBuilder& scene) {
    BuildApplicationObjects(scene);
}

}  // namespace

void RegisterSystemScenes() {
    Engine::Scenes::Register("First", &BuildFirstScene);
    RegisterCoreScenes();
}

}  // namespace Program
