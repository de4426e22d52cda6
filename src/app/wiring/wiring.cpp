/*
 * Composes the game in order: the heap setting, every layer's hooks, then the scenes, so that the
 * hooks are filled before the first scene is requested.
 */
#include "app/wiring/wiring.h"

#include "app/wiring/layers.h"
#include "platform/engine/scene/scenes.h"
#include "platform/runtime/heap.h"
#include "scenes/scenes.h"

namespace Program {

void ComposeGame(const GameSettings& settings) {
    Engine::ReturnLargeBlocksAtOnce();

    Wiring::WireCore(settings);
    Wiring::WireContentServices();
    Wiring::WireApi();
    Wiring::WireTitle(settings);
    Wiring::WireShop();

    RegisterScenes();
    Engine::Scenes::Load(Engine::Scenes::First());
}

}  // namespace Program
