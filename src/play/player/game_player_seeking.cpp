/*
 * Moves the play to another time. Rollback goes back within the current step: it puts the visible
 * notes back, clears the track and seeks. SetOffset goes forward, across steps if need be, with
 * rendering switched off, and lets the events on the way be processed without drawing them. Both
 * drop the current touches and finish with an ordinary frame, so that the screen matches the new
 * time. Putting notes back or skipping them can reach a listener that closes the play, which is
 * why the state is checked again afterwards.
 */
#include "audio/charts/context.h"
#include "platform/runtime/format.h"
#include "play/judging/game_touches.h"
#include "play/player/step_play.h"
#include "play/track/game_track.h"

namespace Program::View::Content::Ingame::Play {

namespace {

using Note = GamePlayer::Note;

/// The log text for a note that a rollback should not have found on screen; empty for any other.
std::string_view ComplaintAbout(const Note& note, int32_t currentStep) {
    // The notes of the current step are expected on screen. What is left from another step is
    // reported, except a used note that is not long, which may still be falling out of view.
    if (note.step == currentStep) return {};

    if (note.state == NoteState::Visibled) {
        return note.IsLong() ? "GAMEPLAYER_ERROR:BAD_LOGIC:VISIBLED_LONG_NOTE:{0}, CURRENT_STEP:{1}"
                             : "GAMEPLAYER_ERROR:BAD_LOGIC:VISIBLED_NOTE:{0}, CURRENT_STEP:{1}";
    }
    return note.IsLong() ? "GAMEPLAYER_ERROR:BAD_LOGIC:USED_LONG_NOTE:{0}, CURRENT_STEP:{1}" : "";
}

}  // namespace

std::string GamePlayer::RollbackResult::ToString() const {
    return Engine::Format("{{V:{0}, O:{1}, P:{2}, PP:{3}, W:{4}}}", valid, offset, position, positionPrev,
                          additionalWaitTime);
}

GamePlayer::RollbackResult GamePlayer::Rollback(float offset, bool force) {
    const RollbackResult invalid{.offset = offset};
    // This may move the play to the next step, so it has to come before step_ is used.
    const float now = SettleCurrentSeconds();
    if (!CanRun() || !GetStepPlay(step_)) return invalid;

    GameSequencer& sequencer = steps_[step_]->sequencer;
    // The offset counts from the start of the earliest held note, so that the hold can be played
    // again from its head. At 30 seconds with a note held since 28.5, an offset of 2 leads to
    // 26.5; with force it leads to 28.
    const float target = (force ? now : EarliestHeldTime(now)) - offset;
    // A rollback only goes back. A target at or after the present time changes nothing.
    if (now <= target) return invalid;

    PutBackVisibleNotes();
    if (!sequencer.IsOpened()) return invalid;

    track->HideAllNotes();
    track->HideAllLines();
    track->HideAllLineEnds();
    StopNoteEffects();
    touches->Clear();

    // The song cannot go below 0, so the rest is returned as additional waiting time: an offset of
    // 3 at second 1 gives a target of -2, position 0 and a wait of 2.
    const float position = std::max(target, 0.0f);
    sequencer.Seek(Engine::ToInt(sequencer.Context()->TimeToTick(position)));
    sequencer.UpdateAudioSync(true);
    UpdateFrame();
    return {true, offset, position, now, position - target};
}

float GamePlayer::SettleCurrentSeconds() {
    if (CanRun()) SettleMedleyChange();
    if (!CanRun() || !GetStepPlay(step_)) return CurrentSeconds();

    GameSequencer& sequencer = steps_[step_]->sequencer;
    // Time and volume are brought up to date without dispatching the events, so that asking for
    // the time does not judge notes.
    UpdateSequencer(sequencer, false);
    return sequencer.Sec();
}

/// Where two steps overlap, the later one takes over.
void GamePlayer::SettleMedleyChange() {
    if (const GameSequencer* next = GetGameSequencerNext(); next && next->IsPlaying()) {
        StartIntro(step_ + 1, false);
        SetStep(step_ + 1);
    }
    // After the step has moved on, the previous sequencer is the one just left, and it is ended so
    // that only one song goes on.
    if (GameSequencer* previous = GetGameSequencerPrev(); previous && previous->IsPlaying()) previous->End();
}

float GamePlayer::EarliestHeldTime(float limit) const {
    for (const Note* note : visibledNoteList_) {
        if (note->step == step_ && note->IsHeld()) limit = std::min(limit, note->musicSynced.time);
    }
    return limit;
}

/// Each note leaves the list as it is put back, and a listener may empty the list meanwhile.
void GamePlayer::PutBackVisibleNotes() {
    while (const auto* first = visibledNoteList_.First()) PutBack(*first->value);
    touchableNoteList_.Clear();
}

void GamePlayer::PutBack(Note& note) {
    if (const std::string_view complaint = ComplaintAbout(note, step_); !complaint.empty()) {
        OnBadNote(note, Engine::Format(complaint, note, step_));
    } else if (note.judgeDone) {
        // A note with a final judgement is only taken off the screen and keeps its result. One
        // without it is cleared below and can be played anew.
        note.Disappear(*this);
    } else {
        note.Clear(*this);
    }
}

void GamePlayer::SetOffset(float offset, bool dispatch) {
    if (!CanRun()) return;

    // Rendering is off from here until the skip is over, so the passed notes take no pictures and
    // start no effects.
    const bool wasRendering = std::exchange(isRendering_, false);
    SkipIntro();
    touches->Clear();
    track->BeginUpdateTracks();
    track->EndUpdateTracks();

    std::optional<float> remainder = offset;
    for (int32_t step = 0; remainder && step < StepCount(); ++step) {
        const Engine::Shared<StepPlay> play = steps_[step];
        if (!play->sequencer.IsEnded()) remainder = SkipStepAhead(*play, *remainder, dispatch);
    }

    // Rendering is restored before the check, so a play that was closed on the way does not stay
    // without it.
    isRendering_ = wasRendering;
    if (!IsOpened()) return;

    ResetScoreDisplays();
    UpdateFrame();
}

/// Gives the seconds that belong to the next step, if that has begun by then.
std::optional<float> GamePlayer::SkipStepAhead(StepPlay& play, float offset, bool dispatch) {
    GameSequencer& sequencer = play.sequencer;
    // A step that the skip reaches before its start has to be running before it can be moved.
    if (sequencer.IsStopped()) sequencer.Play();

    const Brevant::Context& chart = *sequencer.StepInfo()->Context();
    const int32_t target = Engine::ToInt(chart.TimeToTick(sequencer.Sec() + offset));
    const int32_t handOver = std::max(sequencer.Tick(), play.timing.medleyChangeTick);
    // The next step runs from the hand-over on, so it is owed the seconds after it. From second 50
    // with an offset of 20 and a hand-over at 60, the target is 70 and 10 seconds are passed on.
    // If the hand-over has already gone by, the next step is owed the whole offset, which is why
    // the present tick is the lower limit.
    const auto beyond = static_cast<float>(chart.TickToTime(target) - chart.TickToTime(handOver));

    sequencer.Seek(target);
    sequencer.UpdateAudioSync(true);
    sequencer.UpdateEvents(dispatch);

    if (sequencer.IsEnded()) {
        // No frame updates an ended step, so its music would play on.
        sequencer.End();
        // This lets the medley move on to the next step, or ends the play after the last one.
        UpdateState();
    }
    // An empty result ends the loop in SetOffset, since the target lies before the next step
    // begins.
    return target > handOver ? std::optional(beyond) : std::nullopt;
}

}  // namespace Program::View::Content::Ingame::Play
