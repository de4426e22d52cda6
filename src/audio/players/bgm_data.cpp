/*
 * Runs one background music through its passes, waits and fades. Start stores the settings and
 * begins a pass; Update then handles the end of a pass, the wait before the next one and the
 * current fade, and sets the volume while the music plays. Pause, Resume and Stop either act at
 * once or leave a Fade for Update to finish. Fades are measured in the play's own time, so they
 * stand still while it is paused.
 */
#include "audio/players/bgm_data.h"

#include <algorithm>

namespace Vrin::Wrapper {

using Data = BgmPlayer::Data;

float Data::Fade::ProgressAt(float localTime) const {
    // An empty fade counts as complete, which gives full volume when no fade is set.
    return length > 0 ? std::clamp((localTime - start) / length, 0.0F, 1.0F) : 1;
}

// The sound must not be null. isStreaming_ is declared before audio_, so it is read before the
// move empties the parameter.
Data::Data(int32_t pathType, std::string name, Engine::Shared<VrinAudio> audio)
    : pathType_(pathType),
      name_(std::move(name)),
      isStreaming_(audio->GetPlayType() == PlayType::PCMStreaming),
      audio_(std::move(audio)) {}

int32_t Data::PlayId() const {
    if (!audio_) return INVALID_ID;
    // A streaming sound is its own play, while a buffer can have several, so the id of the last
    // one started is kept.
    return isStreaming_ ? audio_->Handle() : pcmPlayId_;
}

int32_t Data::UniqueKey() const {
    if (!audio_) return INVALID_ID;
    return isStreaming_ ? audio_->UniqueKey() : pcmUniqueKey_;
}

bool Data::IsStopped() const {
    const int32_t state = State();
    return state == STATE_STOPPED || state == INVALID_ID;
}

float Data::Time() const {
    if (!IsValid()) return -1;
    const float time = VrinAudio::GetTime(PlayId());
    return Length() != 0 ? std::clamp(time, StartTime(), EndTime()) : time;
}

float Data::FadeActionVolume() const {
    const float now = LocalTime(Time());
    return IsFadeAction() && now >= 0 ? 1 - fade_.ProgressAt(now) : -1;
}

bool Data::IsFadeActionDone() const {
    const float now = LocalTime(Time());
    if (!IsFadeAction() || now < 0) return false;

    const float elapsed = now - fade_.start;
    // A loop can jump back before the fade is through. For a fade that began at 50, a time of 0.1
    // gives a negative elapsed time, and the fade counts as done.
    const bool loopedBack = elapsed < 0;
    return fade_.length <= elapsed || loopedBack;
}

bool Data::Start(Settings settings) {
    if (settings.endTime <= 0) settings.endTime = audio_->Info().totalSeconds;
    settings_ = settings;
    wait_ = false;
    return StartPass();
}

bool Data::Update() {
    if (wait_) return true;

    if (IsStopped() || IsOver()) {
        const DeltaTimeCallback clock = GetDeltaTimeCallback();
        // Without a clock the whole term is added and the wait ends in this update. With a term of
        // 2 and a clock that gives 0.5, it takes four. A negative term never ends, so the entry
        // stays until it is stopped.
        waitTime_ += clock ? clock() : WaitTerm();
        if (IsDoneWait()) return IsLoop() && audio_ && audio_->IsValid() && StartPass();
    }

    if (!IsFadeAction() && fade_.length > 0) {
        const float now = LocalTime(Time());
        // A resume's fade-in has to go once it is over or the music has looped; before its start
        // the progress is 0, which would mute the next pass.
        if (now < fade_.start || now >= fade_.start + fade_.length) fade_ = {};
    }
    if (!IsFadeActionDone()) {
        if (IsPlaying()) VrinAudio::SetVolume(PlayId(), CurrentVolume());
        return true;
    }

    // False tells the player to remove the entry. After a pause the entry stays, and with its fade
    // cleared a later resume gets its volume back.
    if (std::exchange(fade_, {}).action == FadeAction::Stop) return false;
    VrinAudio::SetVolume(PlayId(), 0);
    VrinAudio::Pause(PlayId());
    return true;
}

bool Data::Pause(float fadeTime) {
    if (fadeTime > 0 && IsFadingToStop()) return false;
    return !StartFade(FadeAction::Pause, fadeTime) && IsValid() && VrinAudio::Pause(PlayId());
}

bool Data::Resume(float fadeTime) {
    if (IsFadingToStop() || !StartFade(FadeAction::None, fadeTime)) return IsValid() && VrinAudio::Resume(PlayId());

    // Muted before it runs again, so that the old volume is not heard before the next Update
    // raises it.
    VrinAudio::SetVolume(PlayId(), 0);
    VrinAudio::Resume(PlayId());
    return false;
}

bool Data::Stop(float fadeTime) {
    if (!IsPaused() && StartFade(FadeAction::Stop, fadeTime)) return false;
    if (IsValid()) VrinAudio::Stop(PlayId());
    return true;
}

void Data::Dispose() {
    if (const auto audio = std::exchange(audio_, {})) audio->Close();
}

float Data::LocalTime(float time) const {
    if (time < 0) return -1;
    return Length() != 0 ? std::clamp(time - StartTime(), 0.0F, Length()) : time;
}

float Data::RegionVolumeAt(float localTime) const {
    const float left = Length() - localTime;
    // For a target of 1, a region of 60, a fade-in of 2 and a fade-out of 4, the volume is 0.25 at
    // 0.5 and 0.5 at 58. Where the two overlap, the fade-in wins.
    if (FadeInTime() > 0 && localTime < FadeInTime()) return TargetVolume() * (localTime / FadeInTime());
    if (FadeOutTime() > 0 && left < FadeOutTime()) return TargetVolume() * std::max(left / FadeOutTime(), 0.0F);
    return TargetVolume();
}

float Data::VolumeAt(float localTime) const {
    if (localTime < 0) return 0;
    const float progress = fade_.ProgressAt(localTime);
    return std::max(RegionVolumeAt(localTime), 0.0F) * GetTotalMasterVolume() *
           (IsFadeAction() ? 1 - progress : progress);
}

bool Data::StartFade(FadeAction action, float fadeTime) {
    const float now = LocalTime(Time());
    if (!(fadeTime > 0) || now < 0) return false;
    // The fade is cut to what is left of the region: 5 seconds asked for 2 seconds before the end
    // become 2.
    fade_ = {action, now, std::min(fadeTime, Length() - now)};
    return true;
}

bool Data::StartPass() {
    waitTime_ = 0;
    // A fade towards a pause or stop is kept, so that starting another pass does not cancel it.
    if (!IsFadeAction()) fade_ = {};

    // A buffer starts one more play each time, and the last pass would go on looping under the new one.
    if (!isStreaming_ && IsValid()) VrinAudio::Stop(pcmPlayId_);

    // The volume is that of the region's start, so a music with a fade-in begins silent.
    const int32_t playId = audio_->Play(VolumeAt(LocalTime(StartTime())), 0, StartTime(), IsLoop());
    if (playId < 0) return false;
    if (!isStreaming_) {
        pcmPlayId_ = playId;
        pcmUniqueKey_ = VrinAudio::GetUniqueKey(playId);
    }
    return true;
}

}  // namespace Vrin::Wrapper
