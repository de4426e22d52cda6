#pragma once

#include "platform/engine/scene/scenes.h"

namespace Program {

/// Adds the root "System", with all that is drawn behind and in front of the screens: the cameras, the system canvases
/// with their overlays, and the popup root. It outlives scene loads until it is built again, so a soft restart stays
/// behind the old fade and then begins without any popup or wait of the earlier run.
void BuildSystemCanvases(Engine::SceneBuilder& scene);

}  // namespace Program
