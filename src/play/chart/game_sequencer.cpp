/*
 * Runs the clock of one step on top of a chart player. ReadClock copies the player's position into
 * clock_, from which the getters, IsEnded and UpdateEvents work, so a move of the player shows
 * only once it has been read. Update drives the player, the music and the end of the step.
 * UpdateEvents is a separate call that offers events to the listener, starting at
 * prevFirstEventId_.
 */
#include "play/chart/game_sequencer.h"

#include <cmath>

#include "audio/charts/context.h"
#include "audio/charts/player.h"
#include "platform/runtime/math.h"

namespace Program::View::Content::Ingame::Play {

namespace {

SequencerType ToSequencerType(int32_t patternProperty) {
    switch (patternProperty) {
        case 0: return SequencerType::B;
        case 1: return SequencerType::A;
        case 2: return SequencerType::C;
        default: return SequencerType::Unknown;
    }
}

}  // namespace

void GameSequencer::Open(StepInfoPtr stepInfo, Engine::Shared<Vrin::VrinAudio> audio, float audioVolume,
                         double noteVisibledTime, double noteVisibledTimeOrigin, EventTypeCallback getEventTypeCallback,
                         OnEventCallback onEvent) {
    Close();
    stepInfo_ = std::move(stepInfo);
    getEventTypeCallback_ = std::move(getEventTypeCallback);
    onEvent_ = std::move(onEvent);
    seqType_ = ToSequencerType(stepInfo_->PatternProperty());

    player_ = Brevant::Player::Create(stepInfo_->Context(), stepInfo_->StartTick()).obj;
    tempo_ = *player_->UnsafeTempo();

    // At least one tick, since a note's progress is divided by it.
    noteVisibleDuration_ = std::max(1, Engine::ToInt(tempo_.ticksPerSecond * noteVisibledTime));
    longRepeatDuration_ = static_cast<float>(tempo_.secondsPerBeat / noteVisibledTimeOrigin);

    audio_ = std::move(audio);
    audioVolume_ = audioVolume;
    audioStartTime_ = static_cast<float>(stepInfo_->Context()->TickToTime(stepInfo_->AudioTick()));
    ConfigureAudioSync();

    // The player is created at the start tick, so the seek inside Rewind can return early without
    // reading the clock. The extra ReadClock makes sure that clock_ is filled.
    Rewind(false);
    ReadClock(false);
}

void GameSequencer::Close() {
    stepInfo_ = nullptr;
    // player_ is emptied before Dispose, so the sequencer already counts as closed and the
    // ReadClock below resets the clock to zeros.
    if (const auto player = std::exchange(player_, nullptr)) player->Dispose();
    ReadClock(false);

    SilenceAudio();
    audio_ = nullptr;
}

void GameSequencer::Rewind(bool stop) {
    if (!IsOpened()) return;

    if (stop) player_->Stop();
    SilenceAudio();
    // This is -1 when the step has no playable note, and UpdateEvents then offers nothing.
    prevFirstEventId_ = stepInfo_->FirstAvailableEventId();
    Seek(stepInfo_->StartTick());
}

bool GameSequencer::Seek(int32_t tick) {
    if (!IsOpened()) return false;

    tick = Engine::Clamp(tick, 0, stepInfo_->EndTick());
    if (tick == player_->Tick()) return false;

    player_->SetTick(tick);
    ReadClock(false);
    return true;
}

bool GameSequencer::Play() {
    // The order of the tests matters: the player is started only from a stop or a pause, and if it
    // answers with a negative value the music stays untouched.
    if (!IsOpened() || !(IsStopped() || IsPaused()) || player_->Play() < 0) return false;

    ResumeAudio();
    ReadClock(false);
    return true;
}

bool GameSequencer::Pause() {
    if (!IsPlaying() || player_->Pause() < 0) return false;

    PauseAudio();
    return true;
}

void GameSequencer::Stop() {
    if (IsOpened()) player_->Stop();
    SilenceAudio();
}

void GameSequencer::End() {
    Stop();
    // An update can carry the clock past the last tick; the seek brings it back to exactly that
    // tick.
    if (IsOpened()) Seek(stepInfo_->EndTick());
}

void GameSequencer::Update() {
    if (!IsPlaying() && !IsPaused()) return;

    player_->Update();
    // IsPlaying and IsEnded judge by clock_, so it has to be read before the music is updated or
    // the step is ended.
    ReadClock(true);
    if (IsPlaying()) UpdateAudio();
    if (stepInfo_->EndTick() > 0 && IsEnded()) End();
}

void GameSequencer::UpdateEvents(bool isDispatch) {
    noteVisibleStartTick_ = Engine::ToInt(static_cast<double>(clock_.tick) + noteVisibleDuration_);
    noteVisibleStartTickReal_ = clock_.tickReal + noteVisibleDuration_;
    if (!isDispatch || !IsOpened() || prevFirstEventId_ < 0) return;

    const GameContext::Chart chart = Context();
    const int32_t tick = clock_.tick;
    const bool wasStopped = IsStopped();

    for (int32_t eventId = prevFirstEventId_; eventId < chart->EventCount(); ++eventId) {
        // Leaving at the first event above the lanes relies on event ids running in tick order.
        if (chart->GetEvent(eventId)->tick > noteVisibleStartTick_) return;

        const bool isDone = onEvent_(*this, eventId);
        // After the listener has moved or closed the sequencer, prevFirstEventId_ may belong to a
        // new position, so it must not be advanced here.
        if (!IsOpened() || clock_.tick != tick || IsStopped() != wasStopped) return;
        // Only an unbroken run of finished events moves the start. While event 5 is pending, a
        // finished event 6 is offered again in the next round.
        if (isDone && eventId == prevFirstEventId_) ++prevFirstEventId_;
    }
}

bool GameSequencer::IsPlaying() const {
    return IsOpened() && player_->Playing() && !IsEnded();
}

bool GameSequencer::IsPaused() const {
    return IsOpened() && player_->Paused() && !IsEnded();
}

bool GameSequencer::IsStopped() const {
    return !IsOpened() || player_->Stopped();
}

bool GameSequencer::IsEnded() const {
    return IsOpened() && (clock_.tick >= stepInfo_->EndTick() || player_->Ended());
}

EventType GameSequencer::GetEventType(int32_t eventId) const {
    return getEventTypeCallback_ ? getEventTypeCallback_(eventId) : EventType::None;
}

void GameSequencer::ReadClock(bool withDelta) {
    if (!IsOpened()) {
        clock_ = {};
        return;
    }

    const auto sec = static_cast<float>(player_->Time());
    const auto beat = static_cast<float>(player_->Beat());
    // The old clock_.sec is read before the assignment replaces it, so deltaSec spans the time
    // since the last reading. Seeks and starts give 0, which keeps a jump from counting as elapsed
    // time. For beat 5.5, beat02 is 1.5.
    clock_ = {
        .tick = player_->Tick(),
        .tickReal = player_->TickReal(),
        .sec = sec,
        .deltaSec = withDelta ? sec - clock_.sec : 0,
        .beat = beat,
        .beat01 = static_cast<float>(player_->Beat01()),
        .beat02 = std::fmod(beat, 2.0f),
    };
}

}  // namespace Program::View::Content::Ingame::Play
