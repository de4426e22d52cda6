#pragma once

#include "platform/engine/scene/scenes.h"

namespace Program {

/// The scene of the timing calibration: the sliders' page, and the tapping page, which starts inactive.
void BuildSyncSetting(Engine::SceneBuilder& scene);

}  // namespace Program
