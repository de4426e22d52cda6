/*
 * Plays single sounds and works out the loudness of the music. MusicVolumeOf reads one volume from
 * a sequencer's tick and the fade markers of its step, while SetMasterVolume gives a separate
 * scale to the sequencers of all steps. The stutter drives that scale: PlayMusicStutter starts its
 * clock, UpdateMusicStutter advances it by the frame time, and StopMusicStutter ends it at full
 * volume.
 */
#include "audio/engine/vrin_audio.h"
#include "platform/engine/scene/time.h"
#include "play/player/step_play.h"

namespace Program::View::Content::Ingame::Play {

using Engine::Lerp;

namespace {

/// The volume at a tick of a fade that spans the marker.
float Fade(const GameContext::ShortTiming& marker, int32_t tick, float from, float to,
           const Ext::Quelt3D::Interpolator& curve) {
    // These two returns also keep a marker without length away from the division.
    if (tick <= marker.tick) return from;
    if (tick >= marker.tickEnd) return to;

    // The curve receives the volume, not the share of time: a quarter into a fade from 1 to 0 it
    // is given 0.75.
    return curve.Interpolate(
        Lerp(from, to, static_cast<float>(tick - marker.tick) / static_cast<float>(marker.duration)));
}

}  // namespace

int32_t GamePlayer::PlayAudio(int32_t id, float volume) {
    return audios_ ? audios_->Play(id, volume) : -1;
}

void GamePlayer::StopIntroClap() {
    if (introClap_ >= 0 && Vrin::VrinAudio::IsValidPlay(introClap_, introClapUniqueKey_)) {
        Vrin::VrinAudio::Stop(introClap_);
    }
    // With both at -1, a second call does nothing.
    introClap_ = introClapUniqueKey_ = -1;
}

float GamePlayer::MusicVolumeOf(const GameSequencer& sequencer) const {
    if (!sequencer.IsPlaying()) return 0;

    const int32_t tick = sequencer.Tick();
    const auto& fadeIn = sequencer.StepInfo()->ShortStart();
    // Past its end tick the fade in no longer counts, and the fade out decides; before that marker
    // starts, Fade yields 1.
    if (fadeIn && fadeIn->IsFadeable() && tick < fadeIn->tickEnd) return Fade(*fadeIn, tick, 0, 1, medleyFadeIn);

    const auto& fadeOut = sequencer.StepInfo()->ShortEnd();
    return fadeOut && fadeOut->IsFadeable() ? Fade(*fadeOut, tick, 1, 0, medleyFadeOut) : 1;
}

void GamePlayer::SetMasterVolume(float volume) {
    masterVolume_ = volume;
    for (const auto& play : steps_) play->sequencer.SetAudioVolumeScale(volume);
}

void GamePlayer::PlayMusicStutter() {
    if (isRendering_ && !IsPlayingMusicSutter()) musicStutterPlayTime_ = 0;
}

void GamePlayer::StopMusicStutter() {
    musicStutterPlayTime_ = -1;
    SetMasterVolume(1);
}

void GamePlayer::UpdateMusicStutter() {
    if (!IsPlayingMusicSutter()) return;

    musicStutterPlayTime_ += Engine::Time::Delta();
    const float time = musicStutterPlayTime_;
    // With a down time of 0.2, a delay of 0.3 and an up time of 0.5, the volume falls until 0.2,
    // stays low until 0.5 and is back at 1.0. A phase of zero length fails its comparison, so its
    // division is not reached.
    const float riseStart = musicStutterDownTime_ + musicStutterUpDelay_;

    if (time < musicStutterDownTime_) {
        SetMasterVolume(Lerp(1.0f, musicStutterVolume_, time / musicStutterDownTime_));
    } else if (time < riseStart) {
        SetMasterVolume(musicStutterVolume_);
    } else if (time < riseStart + musicStutterUpTime_) {
        SetMasterVolume(Lerp(musicStutterVolume_, 1.0f, (time - riseStart) / musicStutterUpTime_));
    } else {
        StopMusicStutter();
    }
}

}  // namespace Program::View::Content::Ingame::Play
