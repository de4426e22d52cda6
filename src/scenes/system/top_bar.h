#pragma once

#include "platform/engine/scene/scenes.h"

namespace Program {

/// Puts the top bar, hidden, on the foreground canvas once the scene's earlier roots are active. Add it after the
/// application's objects: the bar subscribes to the observer bus when it is created.
void AddTopBar(Engine::SceneBuilder& scene);

}  // namespace Program
