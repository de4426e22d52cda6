/*
 * Advances a gauge through a run of sprites by adding up time and moving on one index when a
 * frame's share is reached. StepFrames drives this through UpdateFrame to SetFrame, which decides
 * on looping, ending and the sprite shown. The current index and the time spent on it together
 * form the position that the normalized time reads and writes.
 */
#include "toolkit/sprites/gauge_frames.h"

#include "platform/engine/scene/time.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

float GaugeFrames::FillAmount() const {
    return gauge ? gauge->FillAmount() : 0;
}

void GaugeFrames::SetFillAmount(float amount) {
    if (gauge) gauge->SetFillAmount(amount);
}

int GaugeFrames::AnimationLast() const {
    // The shorter of the two limits counts: with 4 frames, a run of 5 from index 2 would end at 6
    // but ends at 3.
    return std::min(std::max(FrameCount() - 1, 0), animationStart + std::max(animationCount - 1, 0));
}

void GaugeFrames::SetCurrentIndex(int index) {
    deltaSum_ = 0;
    SetFrame(index, true);
}

void GaugeFrames::SetFrame(int idx, bool force) {
    if (const int last = AnimationLast(); idx > last) {
        // Ending waits until the last frame is already shown, so that frame gets its full time.
        if (!loop && currentIndex_ == last) return MarkAsEnd();
        idx = loop ? std::max(0, animationStart) : last;
    }
    // Without `force` the same frame is not set again. A negative index changes nothing, forced or
    // not.
    if (idx < 0 || idx >= FrameCount() || (!force && idx == currentIndex_)) return;

    currentIndex_ = idx;
    if (const auto frame = FrameAt(idx); frame && gauge) gauge->SetSprite(frame->GetSprite());
}

float GaugeFrames::NormalizedTime() const {
    if (animationCount <= 0) return 1;

    const float elapsed = oneFrameSeconds > 0 ? Clamp01(deltaSum_ / oneFrameSeconds) : 1;
    // With a run of 4 from index 0, being halfway through frame 1 gives (1 + 0.5) / 4 = 0.375.
    return Clamp01((static_cast<float>(currentIndex_ - animationStart) + elapsed) / static_cast<float>(animationCount));
}

void GaugeFrames::SetNormalizedTime(float time) {
    if (animationCount <= 0) return;

    const float position = Clamp01(time) * static_cast<float>(animationCount) + static_cast<float>(animationStart);
    // At time 1 this is one past the run, 4 for a run of 4 from 0. SetFrame then brings it back to
    // the start when looping, else to the last frame.
    currentIndex_ = ToInt(position);
    deltaSum_ = oneFrameSeconds * (position - static_cast<float>(currentIndex_));
    SetFrame(currentIndex_, true);
    if (time >= 1 && !loop) MarkAsEnd();
}

void GaugeFrames::Play(int startIdx) {
    isPlaying_ = true;
    SetCurrentIndex(startIdx);
}

void GaugeFrames::Stop() {
    isPlaying_ = false;
    deltaSum_ = 0;
}

void GaugeFrames::MarkAsEnd() {
    isPlaying_ = false;
    // More than one frame's time, so the elapsed share clamps to 1 and a finished run reads as 1
    // instead of stopping a frame short.
    deltaSum_ = oneFrameSeconds + 0.1f;
}

void GaugeFrames::UpdateFrame(float deltaTime) {
    deltaSum_ += deltaTime;
    if (deltaSum_ < oneFrameSeconds) return;

    deltaSum_ = 0;
    SetFrame(currentIndex_ + 1, false);
}

void GaugeFrames::StepFrames() {
    // A run of one frame or none has nothing to step to.
    if (!isPlaying_ || FrameCount() == 0 || animationCount <= 1) return;

    if (pausedIndex >= 0 && pausedIndex < animationCount) {
        SetFrame(pausedIndex, false);
    } else {
        UpdateFrame(Time::Delta());
    }
}

}  // namespace Ext::Quelt3D::UI
