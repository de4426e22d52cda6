#pragma once

#include <string>

#include "platform/runtime/delegate.h"

namespace Web {

/// Shows a web page in the system's browser. Where no browser shows it, a popup tells the player so and gives the
/// address. `then` runs once the browser has answered, or once that popup is answered.
void OpenPage(const std::string& address, Engine::Action then = {});

}  // namespace Web
