#pragma once

#include "platform/runtime/delegate.h"

namespace Program::Model::Service {

/// What a later layer opens in between the models. An empty one is skipped.
struct LaterServices {
    Engine::Action openDeepLinks;
};

/// Hands the models to the hooks of the application core, the game-server client and the content pipeline.
void FillModelHooks(const LaterServices& later = {});

}  // namespace Program::Model::Service
