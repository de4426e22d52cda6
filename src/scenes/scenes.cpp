#include "scenes/scenes.h"

#include "scenes/system/first_scene.h"

namespace Program {

void RegisterScenes() {
    RegisterSystemScenes();
}

}  // namespace Program
