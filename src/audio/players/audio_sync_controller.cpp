/*
 * Compares a play's audio time with a master time and seeks the play when they stay apart. Update
 * drives it: GetDeltaTime decides whether the drift counts, CheckMissingCount whether to wait, and
 * DoSync seeks and then adapts the tolerance. Checks in step and checks out of step each clear the
 * other's counter, so both counters measure unbroken runs.
 */
#include "audio/players/audio_sync_controller.h"

#include "audio/engine/vrin_audio.h"
#include "platform/runtime/format.h"

namespace Vrin::Wrapper {

std::string AudioSyncController::History::ToString() const {
    return Engine::Format("MANUAL:{0}, AUDIO:{1}, DELTA:{2}, ADD:{3}, SEEK:{4}", manualTime, audioTime, deltaTime, add,
                          seek);
}

bool AudioSyncController::Update(int32_t playId, float manualTime, bool force) {
    if (IsPlaying(playId)) {
        const float audioTime = VrinAudio::GetTime(playId);
        if (const float drift = GetDeltaTime(manualTime, audioTime, GetCheckTime(priority_)); drift > 0) {
            if (CheckMissingCount(force)) DoSync(playId, manualTime, audioTime, drift);
            ClearDefaultPriorityChecker();
            return true;
        }
    }

    // A play that is not running ends up here too, so it also ends the run of missed checks and
    // counts towards the Low priority.
    ClearMissingCount();
    CheckDefaultPriority();
    return false;
}

void AudioSyncController::SetPriority(Priority priority) {
    priority_ = priority;
    ClearDefaultPriorityChecker();
}

void AudioSyncController::Clear() {
    SetDefaultPriority();
    ClearMissingCount();
    ClearLastMinimumDeltaTime();
    ClearHistory();
}

void AudioSyncController::ClearLastMinimumDeltaTime() {
    lastMinimumDeltaTime_ = NoDriftYet;
    lastMinimumDeltaTimeTryCount_ = 0;
}

void AudioSyncController::ClearHistory() {
    if (history_) history_->clear();
}

void AudioSyncController::SetUseHistory(bool use) {
    if (!use) history_.reset();
    if (use && !history_) history_.emplace();
}

bool AudioSyncController::IsPlaying(int32_t playId) {
    if (playId == INVALID_ID) return false;
    const int32_t state = VrinAudio::GetState(playId);
    return state == STATE_PLAYING || state == STATE_STREAMING_BUFFER_EMPTY || state == STATE_STREAMING_PREPARE;
}

float AudioSyncController::GetCheckTime(Priority priority) const {
    switch (priority) {
        case Priority::Low: return checkTimeLow_;
        case Priority::High: return checkTimeHigh_;
        case Priority::Highest: return checkTimeHighest_;
    }
    return 0;
}

float AudioSyncController::GetDeltaTime(float manualTime, float audioTime, float checkTime) const {
    const float drift = GetAbsDelta(audioTime, manualTime);
    // The lesser bound wins: with a check time of 0.0334 and a smallest corrected drift of 0.025,
    // a drift of 0.03 counts.
    return drift >= GetMin(checkTime, lastMinimumDeltaTime_) ? drift : 0;
}

bool AudioSyncController::CheckMissingCount(bool force) {
    // With the default limit of 20, the 21st missed check in a row is the one that seeks.
    if (++syncMissingCount_ <= syncMissingLimit_ && !force) return false;
    ClearMissingCount();
    return true;
}

void AudioSyncController::DoSync(int32_t playId, float manualTime, float audioTime, float deltaTime) {
    // Only a play that lags gets the extra: at master 10.0 and audio 9.8 the drift is 0.2, and the
    // seek goes to 10.1.
    const float add = isHighLatency_ && manualTime > audioTime ? deltaTime / 2 : 0;
    VrinAudio::SetTime(playId, manualTime + add);

    SetDefaultPriority();
    if (history_) history_->push_back({manualTime, audioTime, deltaTime, add, manualTime + add});
    CheckLastMinimumDeltaTime(deltaTime);
}

void AudioSyncController::CheckLastMinimumDeltaTime(float deltaTime) {
    // With a tolerance of 0.02 and the default limit of 3, three seeks of 0.04 are only counted,
    // and the fourth raises it to 0.025. A smaller drift lowers the tolerance at once but leaves
    // the count as it is.
    if (deltaTime > lastMinimumDeltaTime_ && ++lastMinimumDeltaTimeTryCount_ > relaxLimit_) {
        lastMinimumDeltaTimeTryCount_ = 0;
        lastMinimumDeltaTime_ += relax_;
    }
    lastMinimumDeltaTime_ = GetMin(lastMinimumDeltaTime_, deltaTime);
}

void AudioSyncController::CheckDefaultPriority() {
    if (priority_ != Priority::Low && ++defaultPriorityCheckCount_ >= defaultPriorityCheckLimit_) SetDefaultPriority();
}

}  // namespace Vrin::Wrapper
