#pragma once

#include "platform/engine/input/pointers.h"
#include "platform/engine/scene/component.h"

namespace Program {

/// Pointer events reach the interface while this is enabled. Raw touches flow either way.
class EventSystem : public Engine::Component {
protected:
    void WhenEnabled() override { Engine::Pointers::SetEnabled(true); }
    void WhenDisabled() override { Engine::Pointers::SetEnabled(false); }
};

}  // namespace Program
