#pragma once

#include "platform/engine/scene/builder.h"

namespace Program {

/// Builds the loading screen and its pages on a node that it stretches over the screen and leaves inactive.
void BuildLoadingScreen(Engine::Builder root);

}  // namespace Program
