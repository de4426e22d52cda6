/*
 * Keeps one looping stream open for each piece of a play list and steers them from a task that
 * runs once a frame. Reset opens the streams paused and starts Run; Play resumes one, and from
 * then on Run lets Advance choose the next piece, FadeOut lower the master volume and UpdatePieces
 * set volumes and rewind what has ended. During a cross-fade two pieces sound at once, and
 * `index_` is the newer one. Positions and volumes are not stored but worked out from the stream's
 * time and the piece's preview data.
 */
#include "flow/preview_audio_player.h"

#include <algorithm>
#include <utility>

#include "audio/engine/vrin_audio.h"
#include "foundation/async/cancellable_signal.h"
#include "net/cdn/www_path.h"
#include "platform/engine/scene/time.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Presents::Helper {

using Engine::Shared;
using Engine::Time;
using Ext::Async::CancellableSignal;
using Vrin::VrinAudio;

namespace {

/// How far `elapsed` is through `length`, from 0 to 1. What has no length is over.
float Share(float elapsed, float length) {
    return length > 0 ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1;
}

/// Null on failure.
Shared<VrinAudio> OpenPaused(const PreviewAudioPlayer::Music& music) {
    Shared<VrinAudio> audio = VrinAudio::OpenOneshot(music.AudioPath()->FileInstalledUri(), /*streaming=*/true);
    if (!audio) return nullptr;

    // Looping keeps the stream from finishing by itself; UpdatePieces is what stops it at the end
    // of the preview.
    const int32_t play = audio->Play(0, 0, music.GetPreview().start, /*loop=*/true);
    if (VrinAudio::IsError(play)) {
        // Closed here because the caller only gets null and could not do it.
        audio->Close();
        return nullptr;
    }
    VrinAudio::Pause(play);
    return audio;
}

}  // namespace

void PreviewAudioPlayer::Reset(Signal signal, float crossFadeStart, std::vector<Shared<Music>> playList) {
    // Close cancels the signal of the last Reset, so each Reset needs a fresh one: the same signal
    // again would end the new task at its first check.
    Close();
    playList_ = std::move(playList);
    crossFadeStart_ = crossFadeStart;
    if (!IsAvailable()) return;

    // A piece that is missing or fails to open keeps a null entry, so that one index serves both
    // lists.
    for (const Shared<Music>& music : playList_) audios_.push_back(music ? OpenPaused(*music) : nullptr);
    prevSignal_ = signal;
    Ext::Quelt3D::CoroutineTaskManager::AddTask(Run(this, std::move(signal), generation_));
}

void PreviewAudioPlayer::Play(int startIndex) {
    if (!IsAvailable()) return;

    Stop();
    // Set after Stop, which clears it.
    isPlaying_ = true;
    PlayNext(startIndex);
}

void PreviewAudioPlayer::PlayNext(int index) {
    waitTime_ = 0;
    if (!IsAvailable()) return;

    // In C++ the remainder of a negative number is negative, hence the second step: with 3 pieces,
    // -1 gives -1, then 2, and stays 2, while 3 gives 0.
    index_ = (index % Count() + Count()) % Count();
    // A piece without sound still becomes the current one, and Advance moves on from it.
    if (!HasPlay(index_)) return;

    // Silenced before it resumes, or it could be heard at its last volume until UpdatePieces sets
    // the new one.
    VrinAudio::SetVolume(PlayOf(index_), 0);
    VrinAudio::SetTime(PlayOf(index_), PreviewOf(index_).start);
    VrinAudio::Resume(PlayOf(index_));
}

void PreviewAudioPlayer::Stop() {
    // The streams stay open and the task keeps running idle, so Play can start again without a
    // Reset.
    for (int index = 0; index < Count(); ++index) {
        if (HasPlay(index)) Rewind(index);
    }
    isPlaying_ = false;
}

void PreviewAudioPlayer::Pause(bool pause) {
    // The flag is stored even while the player is stopped, and repeating the same value does
    // nothing.
    if (std::exchange(paused_, pause) == pause || !isPlaying_) return;

    if (!pause) {
        if (HasPlay(index_)) VrinAudio::Resume(PlayOf(index_));
        return;
    }

    // Nothing would end a piece that is still fading out, so it ends here.
    for (int index = 0; index < Count(); ++index) {
        if (index != index_ && IsReallyPlaying(index)) Rewind(index);
    }
    if (IsReallyPlaying(index_)) VrinAudio::Pause(PlayOf(index_));
}

void PreviewAudioPlayer::Close() {
    // Makes a task that is waiting for its next frame end without touching what a later Reset sets
    // up.
    ++generation_;
    CancellableSignal::Cancel(std::exchange(prevSignal_, nullptr));
    for (const Shared<VrinAudio>& audio : std::exchange(audios_, {})) {
        if (audio) audio->Close();
    }

    playList_.clear();
    crossFadeStart_ = 0;
    index_ = 0;
    isPlaying_ = false;
    isFO_ = false;
}

void PreviewAudioPlayer::CloseWithFO(float duration) {
    // Only notes where the fade starts; Run carries it out while the player is playing and not
    // paused. The clock goes on during a pause, so the volume drops to a later point of the fade
    // on resuming.
    isFO_ = true;
    startTimeFO_ = Time::Now();
    durationTimeFO_ = duration;
    startMasterVolumeFO_ = masterVolume_;
}

Shared<VrinAudio> PreviewAudioPlayer::GetAudio(int index) const {
    return index >= 0 && index < std::ssize(audios_) ? audios_[index] : nullptr;
}

Shared<PreviewAudioPlayer::Music> PreviewAudioPlayer::GetMusic(int index) const {
    return index >= 0 && index < Count() ? playList_[index] : nullptr;
}

float PreviewAudioPlayer::GetTimeLength(int index) const {
    const Music::BgmInfo preview = PreviewOf(index);
    return preview.end - preview.start;
}

bool PreviewAudioPlayer::IsReallyPlaying(int index) const {
    if (!HasPlay(index)) return false;

    const int32_t state = VrinAudio::GetState(PlayOf(index));
    // A stream that waits for data counts as playing, or Advance would take a short stall for the
    // end of the piece.
    return state == VrinAudio::STATE_PLAYING || state == VrinAudio::STATE_STREAMING_BUFFER_EMPTY ||
           state == VrinAudio::STATE_STREAMING_PREPARE;
}

float PreviewAudioPlayer::GetTime(int index) const {
    if (!isPlaying_ || !HasPlay(index)) return 0;

    const Music::BgmInfo preview = PreviewOf(index);
    const float time = VrinAudio::GetTime(PlayOf(index));
    // For a preview from 30 to 45, a time of 47 gives 45 and one of 28 gives 30. A negative time
    // counts as no position.
    return time < 0 ? 0 : std::max(preview.start, std::min(time, preview.end));
}

float PreviewAudioPlayer::GetLocalTime(int index) const {
    const float time = GetTime(index);
    // 0 means that there is no position; subtracting a start of 30 from it would give -30.
    return time == 0 ? 0 : time - PreviewOf(index).start;
}

float PreviewAudioPlayer::GetNormalizedTime(int index) const {
    const float local = GetLocalTime(index);
    return local == 0 ? 0 : Share(local, GetTimeLength(index));
}

float PreviewAudioPlayer::GetOriginalVolume(int index) const {
    if (!isPlaying_ || !HasPlay(index)) return 0;

    const float local = GetLocalTime(index), fadeIn = PreviewOf(index).fi;
    // With a fade-in of 2 seconds, 0.5 seconds give a volume of 0.25. The fade-out is looked at
    // only once the fade-in is over.
    return local < fadeIn ? Share(local, fadeIn) : 1 - FadeOutProgress(index);
}

Engine::Routine PreviewAudioPlayer::Run(Engine::Ref<PreviewAudioPlayer> player, Signal signal, int generation) {
    do {
        if (player->isPlaying_ && !player->paused_) {
            player->Advance();
            if (player->isFO_) player->FadeOut();
            player->UpdatePieces();
        }

        co_yield Engine::NextFrame{};
        // The player may have been destroyed or reset during the frame, so this comes before any
        // other use of it. A task from an earlier Reset just leaves; only the current one goes on
        // to Close.
        if (!player || player->generation_ != generation) co_return;
    } while (!CancellableSignal::IsCancelled(signal));
    player->Close();
}

PreviewAudioPlayer::Music::BgmInfo PreviewAudioPlayer::PreviewOf(int index) const {
    const Shared<Music> music = GetMusic(index);
    return music ? music->GetPreview() : Music::BgmInfo();
}

bool PreviewAudioPlayer::HasPlay(int index) const {
    const Shared<VrinAudio> audio = GetAudio(index);
    return audio && VrinAudio::IsValidPlay(audio->Handle(), audio->UniqueKey());
}

int32_t PreviewAudioPlayer::PlayOf(int index) const {
    // Has no checks of its own: callers must have made sure of HasPlay first.
    return audios_[index]->Handle();
}

/// 0 until the fade-out has begun.
float PreviewAudioPlayer::FadeOutProgress(int index) const {
    const float local = GetLocalTime(index), begin = PreviewOf(index).fo;
    // If the fade-out begins at 10 of 15 seconds, 12 seconds give 2 / 5 = 0.4, which
    // GetOriginalVolume turns into a volume of 0.6.
    return local > begin ? Share(local - begin, GetTimeLength(index) - begin) : 0;
}

void PreviewAudioPlayer::Rewind(int index) {
    VrinAudio::Pause(PlayOf(index));
    VrinAudio::SetTime(PlayOf(index), PreviewOf(index).start);
}

void PreviewAudioPlayer::Advance() {
    if (IsReallyPlaying(index_)) {
        const float fadeOut = FadeOutProgress(index_);
        // With a start share of 0.5, that same piece brings in the next one at 12.5 seconds. The
        // test for more than 0 matters when the share is 0, which would otherwise hold from the
        // first moment. The old piece fades on until UpdatePieces rewinds it.
        if (Count() > 1 && fadeOut > 0 && fadeOut >= crossFadeStart_) PlayNext(index_ + 1);
        return;
    }

    // The only piece rests before it comes again.
    if (Count() == 1) {
        waitTime_ += Time::Delta();
        if (waitTime_ < GetNextWait(index_)) return;
    }
    // For a single piece the index wraps back to itself, and PlayNext sets the waiting time back
    // to 0.
    PlayNext(index_ + 1);
}

void PreviewAudioPlayer::FadeOut() {
    // From a master volume of 0.8 over 2 seconds, half a second gives 0.8 * 0.75 = 0.6. A duration
    // of 0 counts as over and closes at once.
    const float progress = Share(Time::Now() - startTimeFO_, durationTimeFO_);
    masterVolume_ = startMasterVolumeFO_ * (1 - progress);
    if (progress >= 1) Close();
}

void PreviewAudioPlayer::UpdatePieces() {
    for (int index = 0; index < Count(); ++index) {
        if (!IsReallyPlaying(index)) continue;

        VrinAudio::SetVolume(PlayOf(index), GetVolume(index));
        // Rewinding also pauses the piece, and that is how Advance finds on the next frame that
        // the current one has ended.
        if (GetNormalizedTime(index) >= 1) Rewind(index);
    }
}

}  // namespace Program::Presents::Helper
