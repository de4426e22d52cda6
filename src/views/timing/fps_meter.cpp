/*
 * Divides the frames of each cycle by the time it really took, as a cycle ends on the first frame
 * at or past the period: 31 frames in 0.52 s show as "60 fps".
 */
#include "views/timing/fps_meter.h"

#include <string>

#include "platform/engine/scene/node.h"
#include "platform/engine/scene/time.h"

void FPSMeter::EachFrame() {
    const float now = Engine::Time::UnscaledNow();
    if (now - cycleStartTime_ < updatePeriod) return;

    const float rate = static_cast<float>(Engine::Time::FrameCount() - cycleStartFrame_) / (now - cycleStartTime_);
    if (!text_) text_ = GetNode().Get<Engine::Text>();
    text_->SetText(std::to_string(Engine::RoundToInt(rate)) + " fps");

    cycleStartTime_ = now;
    cycleStartFrame_ = Engine::Time::FrameCount();
}
