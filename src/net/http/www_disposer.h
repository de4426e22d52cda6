#pragma once

#include "platform/runtime/shared.h"

namespace Engine {
class WebRequest;
}

/// Keeps the release of a web request out of the code path that completes it.
namespace Program::Core::Web::Util::WWWDisposer {

void Add(Engine::Shared<Engine::WebRequest> www);

/// Releases every request that was added, aborting those still under way.
void Update();

}  // namespace Program::Core::Web::Util::WWWDisposer
