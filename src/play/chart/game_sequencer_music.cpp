/*
 * Starts, pauses, resumes and stops the song, and keeps it in step with the sequencer's clock.
 * UpdateAudio starts the song once the clock reaches audioStartTime_ and, while it plays, hands
 * the position worked out from the clock to audioSync_. The handle and the unique key name one
 * play together, and both are -1 when there is none. isStartAudio_ makes the start a single step,
 * until SilenceAudio clears it.
 */
#include "audio/charts/player.h"
#include "audio/engine/vrin_audio.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "play/chart/game_sequencer.h"

namespace Program::View::Content::Ingame::Play {

using Vrin::VrinAudio;
using Vrin::Wrapper::AudioSyncController;

bool GameSequencer::IsValidAudio() const {
    return audioHandle_ != -1 && VrinAudio::IsValidPlay(audioHandle_, audioUniqueKey_);
}

bool GameSequencer::IsPlayingAudio() const {
    return IsValidAudio() && AudioSyncController::IsPlaying(audioHandle_);
}

float GameSequencer::AudioTime() const {
    // With a start time of 2, a clock of 12.5 gives 10.5, and a clock of 1 gives 0 rather than a
    // negative position.
    return std::max(0.0f, clock_.sec - audioStartTime_);
}

void GameSequencer::SetAudioVolume(float volume) {
    // The new volume is kept even when nothing is playing; StartAudio asks for AudioVolumeFinal()
    // afresh when it plays the song.
    if (std::exchange(audioVolume_, volume) != volume) ApplyAudioVolume();
}

void GameSequencer::SetAudioVolumeScale(float scale) {
    if (std::exchange(audioVolumeScale_, scale) != scale) ApplyAudioVolume();
}

void GameSequencer::ApplyAudioVolume() {
    if (IsValidAudio()) VrinAudio::SetVolume(audioHandle_, AudioVolumeFinal());
}

void GameSequencer::ConfigureAudioSync() {
    audioSync_.SetCheckTimeLow(AudioSyncDeltaTimeLow);
    audioSync_.SetCheckTimeHigh(AudioSyncDeltaTimeHigh);
    audioSync_.SetCheckTimeHighest(AudioSyncDeltaTimeHighest);
    audioSync_.SetDefaultPriorityCheckLimit(AudioSyncPriorityResetCount);
    audioSync_.SetSyncMissingLimit(AudioSyncMissingLimit);
    audioSync_.SetRelax(AudioSyncRelax);
    audioSync_.SetRelaxLimit(AudioSyncRelaxCount);
}

void GameSequencer::UpdateAudioSync(bool force) {
    if (IsValidAudio()) audioSync_.Update(audioHandle_, AudioTime(), force);
}

void GameSequencer::UpdateAudio() {
    if (!isStartAudio_) StartAudio();

    if (IsPlayingAudio()) {
        UpdateAudioSync(false);
    } else if (!IsValidAudio()) {
        // A paused song is still valid and keeps its handle. isStartAudio_ stays true here, so a
        // song that has ended is not started again.
        audioHandle_ = audioUniqueKey_ = -1;
    }
}

void GameSequencer::StartAudio() {
    if (clock_.sec < audioStartTime_) return;

    // Set before the checks below, so that missing audio, or a song of 90 seconds at an offset of
    // 95, is not tried again at each update.
    isStartAudio_ = true;
    const float offset = AudioTime();
    if (!audio_ || audio_->Info().totalSeconds <= offset) return;

    if (IsValidAudio()) {
        // A play that is still valid is moved and resumed, so that the song does not sound twice.
        VrinAudio::SetTime(audioHandle_, offset);
        VrinAudio::Resume(audioHandle_);
    } else if (const int32_t playId = audio_->Play(AudioVolumeFinal(), 0, offset, false); playId >= 0) {
        audioHandle_ = playId;
        audioUniqueKey_ = VrinAudio::GetUniqueKey(playId);
    }
    // A song started while the sequencer stands still waits, paused at the clock's position, for
    // ResumeAudio.
    if (!IsPlaying()) PauseAudio();
}

void GameSequencer::PauseAudio() {
    if (!IsValidAudio()) return;

    VrinAudio::SetTime(audioHandle_, AudioTime());
    VrinAudio::Pause(audioHandle_);
}

void GameSequencer::ResumeAudio() {
    audioSync_.SetPriority(AudioSyncController::Priority::High);
    if (IsValidAudio()) VrinAudio::Resume(audioHandle_);
}

void GameSequencer::SilenceAudio() {
    if (IsValidAudio()) VrinAudio::Stop(audioHandle_);
    audioHandle_ = audioUniqueKey_ = -1;
    isStartAudio_ = false;

    // Logged before Clear, while the sync state of this run is still untouched.
    LogAudioSyncHistory();
    audioSync_.Clear();
}

void GameSequencer::LogAudioSyncHistory() const {
    const auto* history = audioSync_.GetHistory();
    if (!history || history->empty()) return;

    std::string text = "GAME_SEQ:AUDIO_SYNC:\n";
    for (size_t i = 0; i < history->size(); ++i) text += Engine::Format("IDX:{0}, {1}\n", i, (*history)[i]);
    Engine::Log::Info(text);
}

}  // namespace Program::View::Content::Ingame::Play
