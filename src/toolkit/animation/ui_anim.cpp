#include "toolkit/animation/ui_anim.h"

#include "platform/engine/scene/time.h"
#include "platform/runtime/math.h"

namespace Ext::Quelt3D::UI {

float UIAnim::GetSysTime() {
    return Engine::Time::Now();
}

void UIAnim::OptimizeInterpolator() {
    for (const Curve& curve : curves) {
        for (const Curve::Point& point : curve.points) point.interpolator.Apply();
    }
}

void UIAnim::UpdateTotalDuration() {
    totalDuration = 0;
    for (const Curve& curve : curves) totalDuration = std::max(totalDuration, curve.LastTime());
}

void UIAnim::SetSpeed(float speed) {
    speed_ = speed;
    Anchor(GetSysTime());
}

void UIAnim::SetCurrentTime(float time) {
    if (time == currentTime_) return;

    currentTime_ = time;
    Anchor(GetSysTime());
    for (Curve& curve : curves) curve.Seek(time);
}

float UIAnim::NormalizedTime() const {
    return Engine::InverseLerp(0, totalDuration, currentTime_);
}

void UIAnim::SetNormalizedTime(float fraction) {
    SetCurrentTime(Engine::Clamp01(fraction) * totalDuration);
}

void UIAnim::Rewind() {
    currentTime_ = 0;
    for (Curve& curve : curves) curve.Rewind();
    foward_ = true;
    paused_ = false;
}

void UIAnim::FastFoward() {
    currentTime_ = totalDuration;
    for (Curve& curve : curves) curve.FastFoward();
    paused_ = false;
}

void UIAnim::Play() {
    if (playing_ && !paused_) return;

    if (!playing_) Rewind();
    playing_ = true;
    paused_ = false;
    Anchor(GetSysTime());
}

void UIAnim::Pause() {
    if (playing_) paused_ = true;
}

void UIAnim::RewindPlay() {
    RewindStop();
    Play();
}

void UIAnim::RewindStop() {
    Stop();
    Rewind();
    Sample();
}

void UIAnim::Sample() {
    for (Curve& curve : curves) {
        if (!curve.Done()) curve.Sample(*this, currentTime_, foward_);
    }
}

void UIAnim::Capture() {
    for (Curve& curve : curves) {
        if (!curve.Done()) curve.Capture(*this, currentTime_, foward_);
    }
}

bool UIAnim::ChangePingpong(float sysTime) {
    const float legs = totalDuration > 0 ? currentTime_ / totalDuration : 1;
    const int legEnds = Engine::ToInt(legs);
    if (legEnds % 2 != 0) foward_ = !foward_;

    if (!loop && (legEnds > 1 || foward_)) {
        Rewind();
        Sample();
        Stop();
        return false;
    }

    if (foward_) {
        Rewind();
    } else {
        FastFoward();
    }
    currentTime_ = (legs - static_cast<float>(legEnds)) * totalDuration;
    Anchor(sysTime);
    Sample();
    return true;
}

void UIAnim::WhenEnabled() {
    if (playAutomatically || IsPaused()) Play();
}

void UIAnim::EachFrame() {
    if (!playing_ || paused_) return;

    const float now = GetSysTime();
    const float unwrapped = timeAtAnchor_ + (now - anchorTime_) * speed_;
    currentTime_ = unwrapped;

    if (unwrapped < totalDuration) {
        Sample();
    } else if (pingpong) {
        ChangePingpong(now);
    } else if (loop) {
        Rewind();
        currentTime_ = totalDuration > 0 ? std::fmod(unwrapped, totalDuration) : 0;
        Sample();
    } else {
        currentTime_ = totalDuration;
        Sample();
        Stop();
    }
}

void UIAnim::Anchor(float sysTime) {
    anchorTime_ = sysTime;
    timeAtAnchor_ = currentTime_;
}

}  // namespace Ext::Quelt3D::UI
