/*
 * Computes a transition on demand from its start time and the clock, so nothing advances between
 * polls. Play records the start value, target, time and state; without a valid state the progress
 * is 1 and the target itself is the current value.
 */
#include "toolkit/animation/normalized_action.h"

#include "platform/engine/scene/time.h"

namespace Ext::Quelt3D::UI {

float NormalizedAction::State::GetProgress(float startTime, float currentTime) const {
    return interpolator.Interpolate(totalTime > 0 ? Engine::Clamp01((currentTime - startTime) / totalTime) : 1);
}

void NormalizedAction::SetValue(float value) {
    value_ = value;
    Stop();
}

void NormalizedAction::Play(int stateIndex, float value) {
    // Must come before the target and index change, because CurrentValue depends on both. A linear
    // move from 0 to 10 interrupted halfway goes on from 5.
    startValue_ = CurrentValue();
    value_ = value;
    if (value_ == startValue_) return Stop();

    startTime_ = CurrentTime();
    currentIndex_ = stateIndex;
}

float NormalizedAction::Progress() const {
    const State* state = CurrentState();
    return state ? state->GetProgress(startTime_, CurrentTime()) : 1;
}

float NormalizedAction::CurrentValue() const {
    const float progress = Progress();
    return progress >= 1 ? value_ : Engine::Lerp(startValue_, value_, progress);
}

float NormalizedAction::CurrentTime() const {
    return customTimer_ ? customTimer_() : Engine::Time::Now();
}

}  // namespace Ext::Quelt3D::UI
