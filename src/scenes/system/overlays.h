#pragma once

#include "platform/engine/scene/builder.h"

/// Each builds its overlay on a node that it stretches over the screen and leaves inactive.
namespace Program {

void BuildLoadingIndicator(Engine::Builder root);
void BuildWait(Engine::Builder root);
void BuildFade(Engine::Builder root);
void BuildToast(Engine::Builder root);
void BuildAnimatedBackground(Engine::Builder root);

}  // namespace Program
