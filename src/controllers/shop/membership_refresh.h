#pragma once

#include <string>

#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

using OnRefreshFailure = Engine::Delegate<void(const std::string& reason)>;

// Each asks the server, behind the loading indicator, for what a purchase or a gift has changed.
void RefreshMembership(Engine::Action next, OnRefreshFailure onFailure);
void RefreshTours(Engine::Action next, OnRefreshFailure onFailure);

}  // namespace Program::Presents::Helper
