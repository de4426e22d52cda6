#pragma once

#include "platform/engine/text/text.h"

/// For development: writes the frame rate into the text on its node, twice a second.
class FPSMeter : public Engine::Component {
public:
    static constexpr float updatePeriod = 0.5f;

protected:
    void EachFrame() override;

private:
    Engine::Ref<Engine::Text> text_;
    float cycleStartTime_ = 0;
    int cycleStartFrame_ = 0;
};
