#pragma once

#include "platform/engine/scene/component.h"

namespace Engine {

/// Fades every graphic at and below its node. Nested groups multiply.
class GroupAlpha : public Component {
public:
    /// Clamped to 0..1. At 0 the graphics cost no drawing, but still block input.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    /// Off lets pointers pass through the whole group.
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    float alpha_ = 1;
    bool blocksInput_ = true;
};

}  // namespace Engine
