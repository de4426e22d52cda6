#pragma once

#include "platform/engine/scene/component.h"

namespace Engine {

/// Clips the drawing and the hits of everything below its node to the node's upright rectangle on the screen.
class RectMask : public Component {
protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Engine
