#pragma once

#include "platform/engine/animation/clip.h"
#include "platform/runtime/shared.h"

namespace Engine {

/// Where one player stands in one of its clips. Setting the time shows at the next frame or Sample.
class ClipState {
public:
    explicit ClipState(Shared<Clip> clip) : clip_(std::move(clip)) {}

    const Shared<Clip>& GetClip() const { return clip_; }
    const std::string& Name() const { return clip_->Name(); }
    std::string ToString() const { return Name(); }
    float Length() const { return clip_->Length(); }
    bool IsPlaying() const { return playing_; }

    /// Seconds. It stays at the end of a clip that has played out, and counts on through the turns of a loop.
    float GetTime() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    /// The time as a fraction of the length.
    float NormalizedTime() const;
    void SetNormalizedTime(float fraction) { SetTime(fraction * Length()); }

    /// At 0 the clip plays for ever, wherever its time is set; below 0 it runs backwards and ends at its start.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

private:
    friend class ClipPlayer;

    void Play();
    void Stop();
    void Apply() const;
    void Advance(float seconds);
    void CallMarks(double from, double to, bool includeEnd);

    Shared<Clip> clip_;
    double time_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool playedOut_ = false;
    unsigned seeks_ = 0;  ///< Tells Advance that a mark has stopped or moved the clip.
};

}  // namespace Engine
