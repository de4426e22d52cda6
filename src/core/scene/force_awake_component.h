#pragma once

#include "platform/engine/scene/component.h"

namespace Program {

/// Has everything under it created, inactive or not, so that hidden overlays register before anybody needs them.
class ForceAwakeComponent : public Engine::Component {
protected:
    void WhenCreated() override;

    /// After everything under it has been created.
    virtual void OnAwake() {}
};

}  // namespace Program
