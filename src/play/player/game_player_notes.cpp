/*
 * Moves each note through its life, one sequencer event at a time. OnEvent refreshes the note's
 * two clocks, makes it visible when it enters the track, and then treats it as falling or as used.
 * A falling note is drawn, then missed, judged or listed as touchable; a used one is either held
 * or falls on until it disappears. The music-synced clock mostly places the pictures, while the
 * touch-synced one gives the timing errors, the touch box and the end of a hold.
 */
#include "play/chart/game_sequencer.h"
#include "play/player/note.h"
#include "play/recorder/game_recorder.h"
#include "play/track/game_track.h"
#include "toolkit/engine/box2d.h"

// Wherever a note gets its final judgement, OnJudgement comes last: its listener may stop, rewind or close the play.

namespace Program::View::Content::Ingame::Play {

namespace {

using Note = GamePlayer::Note;
using NoteEffect = Pool::NotePool::Effect;

constexpr float MISSED_ALPHA = 0.25f;

/// Asks for the pictures that the note still lacks; a pool that is exhausted is asked again in the next frame.
void TakePictures(GameTrack& track, Note& note) {
    if (!note.renderObj) note.renderObj = track.ShowNote(note.Lane());
    if (!note.longInfo) return;

    if (!note.longInfo->renderLine) note.longInfo->renderLine = track.ShowLine();
    if (!note.longInfo->renderEnd) note.longInfo->renderEnd = track.ShowLineEnd();
}

/// Where a long note's body begins: at its head, at the cut while it is held, and falling on from there afterwards.
float BodyProgress(const Note& note) {
    if (note.judge == Judgement::None) return note.musicSynced.progress;

    // After the hold the cut is no longer pinned, so the erased part is subtracted from the
    // running progress: 1.3 with 0.3 erased begins at 1.0.
    return note.judgeDone ? note.musicSynced.progressRaw - note.longInfo->erasedProgressRaw
                          : note.longInfo->progressCut;
}

}  // namespace

/// Moves the event's note on by one frame. True when there is nothing left to do for the event.
bool GamePlayer::OnEvent(GameSequencer& sequencer, int32_t eventId) {
    Note* note = GetNoteByEventId(sequencer.Step(), eventId);
    // An event without a note counts as finished, just like one whose note has ended.
    if (!note || note->IsEnded()) return true;

    note->musicSynced.Update(sequencer, *track->perspective2d);
    note->touchSynced.Update(sequencer, *track->perspective2d);

    // This is a separate test before the branches below, so a note that has just become visible
    // can be placed and judged in the same frame.
    if (note->state == NoteState::None && note->musicSynced.pos01 >= noteCutout) note->Visibled(*this);

    if (note->state == NoteState::Visibled) {
        UpdateFallingNote(sequencer, *note);
    } else if (note->state == NoteState::Used) {
        UpdateUsedNote(sequencer, *note);
    }
    return note->IsEnded();
}

void GamePlayer::UpdateFallingNote(const GameSequencer& sequencer, Note& note) {
    PlaceNote(sequencer, note);
    if (!note.IsAvalable()) return;

    if (note.IsMiss()) {
        // The note becomes used and not gone: it keeps falling, faded if it was a miss, until
        // UpdateUsedNote removes it. The judgement is final for long notes too, since their head
        // was never hit.
        note.Use();
        OnJudgement(note, MissOrGuard(note.Lane()), note.touchSynced.deltaSec, true);
    } else if (note.IsTouchable() && !UpdateNoteJudgement(sequencer, note)) {
        // UpdateFrame empties this list before the sequencers run, so each note that can still be
        // touched has to enter it anew in every frame. A long note that was just hit has been
        // added by ProcessNoteJudgement.
        touchableNoteList_.AddLast(&note);
    }
}

void GamePlayer::UpdateUsedNote(const GameSequencer& sequencer, Note& note) {
    PlaceNote(sequencer, note);

    if (note.IsHeld()) {
        UpdateHeldNote(sequencer, note);
    } else if ((note.IsLong() ? note.musicSynced.pos01End : note.musicSynced.pos01) >= NoteDisappearRate) {
        note.Disappear(*this);
    }
}

void GamePlayer::UpdateHeldNote(const GameSequencer& sequencer, Note& note) {
    Note::LongInfo& hold = *note.longInfo;
    if (!track->GetTrackInfo(note.Lane()).IsDown()) {
        hold.StopHitEffect(*this);
        // The error passed on is that of the press, not of the release, so the timing average
        // measures how the head was hit.
        OnJudgement(note, GradeRelease(sequencer, note), note.judgedDeltaSec, true);
        return;
    }

    if (hold.UpdateLong(sequencer, note.musicSynced)) {
        // Only the effects are repeated while the note is held. Nothing is recorded, and the combo
        // shown is the current one.
        PlayJudgeFx(note.judge, note.judgedDeltaSec, gameRec_->Combo(), true);
        if (!hold.repeatHitEffectObj) hold.repeatHitEffectObj = PlayLongHitEffect(note.Lane());
    }

    // The touch clock decides when the hold is complete. From 1 on it ends by itself with the
    // judgement of its head, so the finger need not be lifted.
    if (note.touchSynced.pos01End < 1) {
        touchableNoteList_.AddLast(&note);
        return;
    }
    note.Disappear(*this);
    PlayHitEffect(note.Lane(), false);
    OnJudgement(note, note.judge, note.judgedDeltaSec, true);
}

void GamePlayer::PlaceNote(const GameSequencer& sequencer, Note& note) {
    if (!isRendering_) return;
    // Pictures are requested only until the first judgement. Afterwards a picture that was given
    // back, such as the head of a held note, must not return.
    if (note.judge == Judgement::None) TakePictures(*track, note);

    Engine::Color color = Engine::Color::White();
    if (note.judge == Judgement::Miss) color.a = MISSED_ALPHA;
    // This comes after the fading of a miss, so in Blind mode a missed note stays invisible too.
    if (GetNoteVisibleOption() == NoteVisibleOption::Blind) color.a = 0;

    if (note.renderObj) {
        const NoteEffect effect = note.isSlidable || note.IsLong() ? NoteEffect::Special : NoteEffect::None;
        track->NoteRenderPool()->SetPos(*note.renderObj, note.Lane(), note.musicSynced.pos01, effect,
                                        sequencer.Beat01(), sequencer.DoubleBeat01(), color);
    }
    if (note.IsLong()) PlaceLongNote(sequencer, note, color);
}

void GamePlayer::PlaceLongNote(const GameSequencer& sequencer, Note& note, Engine::Color color) {
    Note::LongInfo& hold = *note.longInfo;

    if (hold.renderLine) {
        const Pool::LinePool& bodies = *track->LineRenderPool();
        const float progress = BodyProgress(note);
        // The end of the body is held at or below its beginning. With a beginning of 0.4 and an
        // end of 0.6 both become 0.4, and the body has no length instead of being turned over.
        bodies.SetQuad(*hold.renderLine, note.Lane(), progress, std::min(progress, note.musicSynced.progressEnd),
                       color);

        // The touch box follows the touch clock while the drawn body follows the music. A missed
        // note can no longer be held, so its box is not moved any more.
        if (note.judge != Judgement::Miss) {
            bodies.SetBox(*hold.renderLine, note.Lane(), note.touchSynced.progress);
            hold.boxCenter = hold.renderLine->box->LocalCenter();
        }
    }
    if (hold.renderEnd) {
        track->LineEndRenderPool()->SetPos(*hold.renderEnd, note.Lane(), note.musicSynced.pos01End,
                                           sequencer.DoubleBeat01(), color);
    }
}

}  // namespace Program::View::Content::Ingame::Play
