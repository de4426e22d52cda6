#pragma once

#include "platform/engine/scene/component.h"
#include "platform/runtime/delegate.h"

namespace Ext::Quelt3D {

/// Measures scaled frame time against a duration, whenever it is enabled and not paused.
class ProgressTimer : public Engine::Component {
public:
    // Set by the scene.
    float duration = 0;  ///< Seconds.
    bool durationZeroIsComplete = false;
    float speed = 1;
    bool pause = false;
    bool playAutomatically = false;         ///< Play whenever it is enabled.
    bool loop = false;                      ///< The progress wraps instead of stopping at 1.
    bool ifInactiveThenAlwaysZero = false;  ///< Progress and time read 0 unless it is active and enabled.

    /// Starts again from 0 and calls OnPlay.
    void Play();

    float Progress() const;
    /// Seconds since the last play; it counts on past the duration.
    float AccumulateTime() const { return ReadsZero() ? 0 : accumulateTime_; }

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool IsPaused() const { return pause; }
    void SetPause(bool value) { pause = value; }
    bool DurationZeroIsComplete() const { return durationZeroIsComplete; }
    void SetDurationZeroIsComplete(bool value) { durationZeroIsComplete = value; }
    bool PlayAutomatically() const { return playAutomatically; }
    void SetPlayAutomatically(bool value) { playAutomatically = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool IfInactiveThenAlwaysZero() const { return ifInactiveThenAlwaysZero; }
    void SetIfInactiveThenAlwaysZero(bool value) { ifInactiveThenAlwaysZero = value; }
    const Engine::Action& OnPlay() const { return onPlay_; }
    void SetOnPlay(Engine::Action action) { onPlay_ = std::move(action); }

protected:
    void WhenEnabled() override;
    void EachFrame() override;

private:
    bool ReadsZero() const { return ifInactiveThenAlwaysZero && !IsActiveAndEnabled(); }

    float accumulateTime_ = 0;
    Engine::Action onPlay_;
};

}  // namespace Ext::Quelt3D
