#pragma once

#include <string>

#include "platform/runtime/shared.h"

namespace Brevant {
class Context;
}

namespace Program::Presents::Helper {

/// Parses a chart, which the caller disposes. Throws when the file is missing or damaged.
Engine::Shared<Brevant::Context> ReadChart(const std::string& uri);

}  // namespace Program::Presents::Helper
