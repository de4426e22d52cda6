#pragma once

#include <string>

#include "platform/engine/scene/component.h"

namespace Program {

/// The build's status line, which a shipped build leaves empty.
class BuildStatus : public Engine::Component {
public:
    std::string ToString() const override { return {}; }
};

}  // namespace Program
