/*
 * Decides what a note earns and books the result. A finger on a lane, a release, a miss, a bad
 * note or a made-up result all end in OnJudgement, which stores the judgement on the note, updates
 * the recorder and the timing average, tells the listener and then starts the effects. The head of
 * a long note gets a provisional judgement that is only stored and shown; the final one, given
 * when the hold ends, is what counts. Shields stand between a missed note and its miss.
 */
#include "platform/runtime/log.h"
#include "play/hud/game_ui.h"
#include "play/judging/game_touches.h"
#include "play/player/step_play.h"
#include "play/recorder/game_recorder.h"
#include "play/track/game_track.h"

namespace Program::View::Content::Ingame::Play {

namespace {

using Note = GamePlayer::Note;

/// Any note yields to a new finger on a free lane. A chain note also yields to a finger that sweeps in or lies there,
/// unless that finger came down for another kind of note.
bool PressReaches(const TrackInfo& lane, const Note& note) {
    // A lane that has judged a note is marked as processed and refuses further notes, so one press
    // cannot be spent on two of them.
    if (lane.isProcessed || !lane.IsDown() || !lane.IsPress()) return false;
    if (lane.trackState == TrackState::Start && lane.pressState == TrackPressState::PressStart) return true;

    return note.isSlidable && !lane.touchHandle->noteProcessed;
}

/// From the edge of the early window at 0, through no error at 0.5, to the edge of the late one at 1.
float MadeUpDelta(const JudgementFormulaData& formula, float timingRate) {
    // With a rate of 0.75 the delta lies halfway between 0 and NegativeMaxValueR; with 0.25 it
    // lies halfway between 0 and MaxValueF. A rate of exactly 0.5 takes the second branch and
    // gives 0.
    return timingRate > 0.5f ? Engine::Lerp(0.0f, formula.NegativeMaxValueR(), (timingRate - 0.5f) * 2)
                             : Engine::Lerp(0.0f, formula.MaxValueF(), (0.5f - timingRate) * 2);
}

}  // namespace

const JudgementFormulaData* GamePlayer::GetJudgeFormula(const Note& note) {
    switch (note.type) {
        case EventType::BasicNote: return (note.isSlidable ? ChainJudgeFormula : BasicJudgeFormula).get();
        case EventType::LongNote: return (note.isSlidable ? LongChainJudgeFormula : LongJudgeFormula).get();
        // OnBadNote and FillMissingNotes use the result without a check, so the notes they handle
        // must be of one of the two types above.
        default: return nullptr;
    }
}

bool GamePlayer::UpdateNoteJudgement(const GameSequencer& sequencer, Note& note) {
    TrackInfo& lane = track->GetTrackInfo(note.Lane());
    return PressReaches(lane, note) && ProcessNoteJudgement(sequencer, note, lane);
}

bool GamePlayer::ProcessNoteJudgement(const GameSequencer& /*sequencer*/, Note& note, TrackInfo& trackInfo) {
    const Judgement judge = note.CheckJudgement(trackInfo.posRate);
    // Nothing has been marked yet, so the finger stays free for another note and this note can be
    // tried again in the next frame.
    if (judge == Judgement::None) return false;

    trackInfo.isProcessed = true;
    // The mark stays with the finger and not with the lane: once it has played an ordinary note,
    // it cannot sweep on into chain notes.
    if (!note.isSlidable && trackInfo.touchHandle) trackInfo.touchHandle->noteProcessed = true;

    if (note.IsLong()) {
        note.longInfo->UpdateLongFirst(note.musicSynced);
        note.longInfo->repeatHitEffectObj = PlayLongHitEffect(note.Lane());
        // The head's picture goes back to the track, and the pointer is emptied in the same step
        // so that the note no longer refers to it. PlaceNote takes no new one, since the note has
        // a judgement from now on.
        track->HideNote(std::exchange(note.renderObj, nullptr));
        touchableNoteList_.AddLast(&note);
        note.Use();
    } else {
        PlayHitEffect(note.Lane(), true);
        note.Disappear(*this);
    }

    // For a long note the judgement is not final: combo, score and listener wait until the hold
    // ends.
    OnJudgement(note, judge, note.touchSynced.deltaSec, !note.IsLong());
    return true;
}

Judgement GamePlayer::GradeRelease(const GameSequencer& sequencer, const Note& note) {
    // The held part is measured in ticks. A note at tick 960 with a duration of 480 that is
    // released at tick 1320 was held for 360 / 480 = 0.75. Above the first limit the judgement of
    // the head stands, above the second it becomes Tier1, and a release exactly on a limit falls
    // to the grade below.
    const float held = static_cast<float>(sequencer.Tick() - note.raw.tick) / static_cast<float>(note.raw.duration);
    if (held > LongSucceedDuration) return note.judge;
    if (held > LongTier1Duration) return Judgement::Tier1;

    return MissOrGuard(note.Lane());
}

void GamePlayer::OnJudgement(Note& note, Judgement judge, float deltaSec, bool isFinal) {
    // The listener may close the play, and the note goes with it.
    const bool isLong = note.IsLong();
    const bool isNewMaxCombo = ApplyJudgement(note, judge, deltaSec, isFinal);
    if (!IsOpened() || !isRendering_) return;

    if (isFinal) ShowRecord(judge, isNewMaxCombo);
    PlayJudgeFx(judge, deltaSec, gameRec_->Combo(), isLong);
}

bool GamePlayer::ApplyJudgement(Note& note, Judgement judge, float deltaSec, bool isFinal) {
    note.judge = judge;
    note.judgedDeltaSec = deltaSec;
    note.judgeDone = isFinal;
    // A provisional judgement touches only the note, so a hold is not counted twice.
    if (!isFinal) return false;

    sumDeltaSeconds_ += deltaSec;
    // The count is raised before the division, so it includes this note: errors of 0.01, 0.02 and
    // 0.03 give 0.06 / 3 = 0.02.
    avgDeltaSeconds_ = sumDeltaSeconds_ / ++judgedNoteCount_;

    const bool isNewMaxCombo = gameRec_->ApplyJudgement(note.step, note.noteId, judge, note.type, note.isSlidable);
    ui->SetJudgeStatistics(judge, gameRec_->GetTotalJudgementCount(judge));
    // The listener runs after the record and the statistics, so it sees them with this note
    // included. What is returned was stored before the call.
    onJudgementListener(note.step, judge);
    return isNewMaxCombo;
}

void GamePlayer::OnBadNote(Note& note, std::string_view comment) {
    Engine::Log::Warning(comment);
    note.Disappear(*this);

    // A note counts once: one that has its final judgement keeps it.
    if (!note.judgeDone) OnJudgement(note, Judgement::Miss, GetJudgeFormula(note)->NegativeMaxValueR(), true);
}

void GamePlayer::FillMissingNotes(float timingRate, float posRate) {
    // The listener is set aside for the whole loop and put back at the end, so filling in notes
    // does not notify it and it cannot close the play while the steps are being walked.
    auto listener = std::exchange(onJudgementListener, nullptr);

    for (const auto& play : steps_) {
        for (Note& note : play->notes) {
            if (note.judgeDone) continue;

            const JudgementFormulaData& formula = *GetJudgeFormula(note);
            const float delta = MadeUpDelta(formula, timingRate);
            note.Disappear(*this);
            // A result that ranks below Miss is raised to Miss, so every note filled in here gets
            // a real final judgement.
            OnJudgement(note, std::max(Judgement::Miss, formula.GetJudgement(delta, posRate)), delta, true);
        }
    }
    onJudgementListener = std::move(listener);
}

// The shield.

void GamePlayer::SetItems(uint32_t energy, uint32_t shield) {
    using ItemType = Unit::GameItemLabel::ItemType;

    ui->HideAllItems();
    shield_ = shield;
    shieldItemIndex_ = -1;

    // Slots count from 1 without gaps. With energy and shields the shield sits in slot 2; with
    // shields alone it sits in slot 1. An index of -1 means that no shield is on display.
    int32_t slot = 1;
    if (energy > 0) ui->ShowItem(slot++, ItemType::Energy, energy, true);
    if (shield > 0) {
        ui->ShowItem(slot, ItemType::Shield, shield, false);
        shieldItemIndex_ = slot;
    }
    ui->UpdateItemAlignments();
}

/// What a note that was not played earns: a shield turns its miss into `Tier2`.
Judgement GamePlayer::MissOrGuard(int32_t lane) {
    if (shield_ == 0) return Judgement::Miss;

    ConsumeShield();
    PlayGuardEffect(lane);
    return Judgement::Tier2;
}

void GamePlayer::ConsumeShield() {
    // The caller must have checked that a shield is left, because the count is lowered without a
    // test.
    --shield_;
    if (shieldItemIndex_ < 0) return;

    // Shields used at the same song time while the animation still runs are counted together: two
    // notes missed at once play it with 1 and then 2. A shield used at another time starts again
    // at 1.
    const bool isSameMoment = CurrentSeconds() == shieldConsumeTime_ && ui->IsPlayingItemConsumeAnim(shieldItemIndex_);
    shieldConsumeCounter_ = isSameMoment ? shieldConsumeCounter_ + 1 : 1;
    shieldConsumeTime_ = CurrentSeconds();

    ui->SetItemValue(shieldItemIndex_, shield_);
    ui->PlayItemConsumeAnim(shieldItemIndex_, shieldConsumeCounter_);
    ui->UpdateItemAlignments();
}

}  // namespace Program::View::Content::Ingame::Play
