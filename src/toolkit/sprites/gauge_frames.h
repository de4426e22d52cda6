#pragma once

#include "toolkit/graphics/gauge.h"
#include "toolkit/sprites/sprite_cache.h"

namespace Ext::Quelt3D::UI {

/// Plays a run of sprites on a gauge; a subclass supplies them. It moves at most one frame at a time and drops the time
/// left over, so a low frame rate slows it down and skips nothing.
class GaugeFrames {
public:
    // Set by the scene.
    Engine::Ref<Gauge> gauge;
    float oneFrameSeconds = 1.0f / 60;
    int animationStart = 0;
    int animationCount = 2;
    bool loop = true;
    int pausedIndex = -1;  ///< A sprite to hold while playing, below animationCount; -1 for none.

    virtual ~GaugeFrames() = default;

    const Engine::Ref<Gauge>& GetGauge() const { return gauge; }
    /// 0 without a gauge.
    float FillAmount() const;
    void SetFillAmount(float amount);

    float OneFrameSeconds() const { return oneFrameSeconds; }
    void SetOneFrameSeconds(float seconds) { oneFrameSeconds = seconds; }
    int AnimationStart() const { return animationStart; }
    void SetAnimationStart(int index) { animationStart = index; }
    int AnimationCount() const { return animationCount; }
    void SetAnimationCount(int count) { animationCount = count; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    int PausedIndex() const { return pausedIndex; }
    void SetPausedIndex(int index) { pausedIndex = index; }
    /// The last sprite of the run that exists.
    int AnimationLast() const;

    int CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int index);
    /// Past the last frame it starts again when looping; otherwise it shows the last, or ends if that is shown already.
    void SetFrame(int idx, bool force);

    /// 0..1 across the run. Writing 1 ends a run that does not loop.
    float NormalizedTime() const;
    void SetNormalizedTime(float time);

    bool IsPlaying() const { return isPlaying_; }
    /// A negative index goes on from the frame shown.
    virtual void Play(int startIdx);
    /// The frame shown stays.
    void Stop();
    void MarkAsEnd();
    virtual void UpdateFrame(float deltaTime);

protected:
    virtual int FrameCount() const = 0;
    virtual Engine::Shared<SpriteCache> FrameAt(int index) const = 0;

    /// To be called each frame.
    void StepFrames();

private:
    int currentIndex_ = 0;
    bool isPlaying_ = false;
    float deltaSum_ = 0;  ///< Seconds spent on the frame shown.
};

}  // namespace Ext::Quelt3D::UI
