#include "toolkit/tasks/progress_timer.h"

#include "platform/engine/scene/time.h"
#include "platform/runtime/math.h"

namespace Ext::Quelt3D {

void ProgressTimer::Play() {
    accumulateTime_ = 0;
    onPlay_();
}

float ProgressTimer::Progress() const {
    if (ReadsZero()) return 0;
    if (duration == 0) return durationZeroIsComplete ? 1 : 0;

    const float turns = accumulateTime_ / duration;
    return loop ? std::fmod(turns, 1.0f) : Engine::Clamp01(turns);
}

void ProgressTimer::WhenEnabled() {
    if (playAutomatically) Play();
}

void ProgressTimer::EachFrame() {
    if (!pause) accumulateTime_ += Engine::Time::Delta() * speed;
}

}  // namespace Ext::Quelt3D
