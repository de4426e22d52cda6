#pragma once

#include "audio/players/bgm_player.h"

namespace Vrin::Wrapper {

/// One music of the background player. It owns its sound. Local time counts seconds from the start of the region.
class BgmPlayer::Data {
public:
    struct Settings {
        bool loop = false;
        float targetVolume = 1;
        float startTime = 0, endTime = 0;
        float fadeInTime = 0, fadeOutTime = 0;
        float waitTerm = 0;
    };

    /// A waiting entry.
    Data(int32_t pathType, std::string name, Engine::Shared<VrinAudio> audio);

    int32_t PathType() const { return pathType_; }
    const std::string& Name() const { return name_; }
    bool IsStreaming() const { return isStreaming_; }
    /// Null after Dispose.
    const Engine::Shared<VrinAudio>& Audio() const { return audio_; }
    /// Whether it is loaded but has not been started.
    bool IsWaited() const { return wait_; }
    bool IsLoop() const { return settings_.loop; }
    float TargetVolume() const { return settings_.targetVolume; }
    float StartTime() const { return settings_.startTime; }
    float EndTime() const { return settings_.endTime; }
    float Length() const { return std::max(EndTime() - StartTime(), 0.0F); }
    float FadeInTime() const { return settings_.fadeInTime; }
    float FadeOutTime() const { return settings_.fadeOutTime; }
    float WaitTerm() const { return settings_.waitTerm; }
    /// The time waited since the last pass ended.
    float WaitTime() const { return waitTime_; }
    FadeAction GetFadeAction() const { return fade_.action; }

    int32_t PlayId() const;
    int32_t UniqueKey() const;
    bool IsValid() const { return audio_ && VrinAudio::IsValidPlay(PlayId(), UniqueKey()); }
    bool IsPlaying() const { return State() == STATE_PLAYING; }
    bool IsPaused() const { return State() == STATE_PAUSED; }
    bool IsStopped() const;

    /// The play's time within the region; -1 without a play.
    float Time() const;
    bool IsOver() const { return EndTime() > 0 && Time() >= EndTime(); }
    bool IsEnd() const { return !IsLoop() && IsOver(); }
    bool IsDoneWait() const { return WaitTerm() >= 0 && waitTime_ >= WaitTerm(); }

    float CurrentVolume() const { return VolumeAt(LocalTime(Time())); }
    bool IsFadeAction() const { return fade_.action != FadeAction::None; }
    /// From 1 down to 0 over a fade action; -1 without one.
    float FadeActionVolume() const;
    bool IsFadeActionDone() const;

    /// Starts the first pass. An end time of 0 or less stands for the end of the sound.
    bool Start(Settings settings);
    /// One frame; false when the entry is done and must be removed.
    bool Update();

    /// Each answers false when it starts a fade instead of acting at once. A fade towards a stop runs on through a
    /// pause or a resume, so that a music that was replaced does not come back. A paused play stops at once, since the
    /// time of its fade would not run.
    bool Pause(float fadeTime);
    bool Resume(float fadeTime);
    bool Stop(float fadeTime);

    void Dispose();

private:
    /// A window of local time. With no action, it is the fade-in of a resume.
    struct Fade {
        FadeAction action = FadeAction::None;
        float start = 0, length = 0;

        float ProgressAt(float localTime) const;
    };

    int32_t State() const { return IsValid() ? VrinAudio::GetState(PlayId()) : INVALID_ID; }
    bool IsFadingToStop() const { return fade_.action == FadeAction::Stop; }
    float LocalTime(float time) const;
    float RegionVolumeAt(float localTime) const;
    float VolumeAt(float localTime) const;
    bool StartFade(FadeAction action, float fadeTime);
    bool StartPass();

    int32_t pathType_;
    std::string name_;
    bool isStreaming_;
    Engine::Shared<VrinAudio> audio_;
    int32_t pcmPlayId_ = INVALID_ID, pcmUniqueKey_ = INVALID_ID;
    bool wait_ = true;
    Settings settings_;
    float waitTime_ = 0;
    Fade fade_;
};

}  // namespace Vrin::Wrapper
