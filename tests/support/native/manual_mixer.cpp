/*
 * Pulls audio from the mixer by the manual clock, with one running frame count that CatchUp and
 * Take both advance. That count, the start time and the speed fix when each frame is due.
 */
#include "support/native/manual_mixer.h"

#include <array>

#include "native/common/clock.h"
#include "native/vrinaudio/manual_output.h"
#include "native/vrinaudio/voice.h"

namespace Testing {

using namespace Vrin::Mixing;

ManualMixer::ManualMixer(double speed) : framesPerMicrosecond_(speed * OutputRate / 1e6) {
    if (!Engine::Clock::IsManual()) Engine::Clock::UseManual();
    startedAt_ = Native::Microseconds();
    SetManualOutput(true);
}

ManualMixer::~ManualMixer() {
    SetManualOutput(false);
}

void ManualMixer::CatchUp() {
    // Like a device, it asks for each block one block before that is heard.
    const uint64_t horizon = Native::Microseconds() + static_cast<uint64_t>(BlockFrames / framesPerMicrosecond_);
    std::array<float, 2 * BlockFrames> block;
    // Both ends are included, so a first call at the start time pulls two blocks: the one due now
    // and the next.
    for (; NextFrameTime() <= horizon; framesPulled_ += BlockFrames) Pull(block, NextFrameTime());
}

std::vector<float> ManualMixer::Take(int frames) {
    std::vector<float> output(2 * frames);
    Pull(output, NextFrameTime());
    framesPulled_ += frames;
    return output;
}

uint64_t ManualMixer::NextFrameTime() const {
    // Worked out from the total each time, so rounding to whole microseconds does not add up over
    // many blocks.
    return startedAt_ + static_cast<uint64_t>(static_cast<double>(framesPulled_) / framesPerMicrosecond_);
}

}  // namespace Testing
