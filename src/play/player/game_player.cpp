/*
 * Builds a play out of a context, a recorder and a bundle for each step, takes it down again, and
 * answers look-ups into it. Open ends the earlier play, checks its input, then makes a StepPlay
 * for each step, with its notes and an opened sequencer, before it sets the sync and rewinds. The
 * look-ups into notes, bundles and sequencers all rest on the range check in GetStepPlay, so they
 * also work while closed, when step_ is -1.
 */
#include "play/player/game_player.h"

#include "audio/charts/context.h"
#include "audio/charts/helper.h"
#include "platform/runtime/error.h"
#include "play/player/step_play.h"
#include "play/track/game_track.h"
#include "play/views/game_background.h"

namespace Program::View::Content::Ingame::Play {

using Engine::Shared;

namespace {

/// The tick of `previous` at which `next` must start, so that only the `crossfadeTiming` share of its intro is left
/// when `previous` ends.
int32_t MedleyChangeTick(const GameContext::StepInfo& previous, float crossfadeTiming,
                         const GameContext::StepInfo& next) {
    const double introTime = next.Context()->TickToTime(next.IntroDuration());
    // Without an intro there is nothing to overlap, so the change falls on the last tick before
    // the end.
    if (introTime <= 0) return previous.EndTick() - 1;

    // Seconds link the two charts, as each converts ticks by its own context. A 4 second intro
    // with a share of 0.2 starts 3.2 seconds before the previous step ends, which leaves 0.8
    // seconds of it.
    return Engine::ToInt(previous.EndTick() - previous.Context()->TimeToTick(introTime * (1 - crossfadeTiming)));
}

}  // namespace

void GamePlayer::Open(Shared<GameContext> gameCtx, Shared<GameRecorder> gameRec,
                      std::vector<StepBundleData> stepBundleDatas, int32_t speed, std::span<const double> noteDropTimes,
                      NoteVisibleOption noteVisibleOption, Engine::Color floorWideSideColor) {
    // Runs ahead of the checks, so a refused Open still ends the earlier play. The state then
    // stays None until they have passed, which leaves the player closed after a throw.
    Close();
    if (!gameCtx || !gameRec) return;
    if (std::ssize(stepBundleDatas) < gameCtx->StepCount()) throw Engine::ArgumentError("GAMEPLAYER:TOO_FEW_BUNDLES");
    if (noteDropTimes.empty()) throw Engine::ArgumentError("GAMEPLAYER:NO_DROP_TIMES");

    state_ = State::Stopped;
    gameCtx_ = std::move(gameCtx);
    gameRec_ = std::move(gameRec);
    noteDropTimes_ = std::vector(noteDropTimes.begin(), noteDropTimes.end());
    // DropTime indexes with speed_ - 1, so the clamp must come before OpenStep and SetSync use it.
    // With five drop times a speed of 9 becomes 5, and 0 becomes 1.
    speed_ = Engine::Clamp(speed, 1, static_cast<int32_t>(noteDropTimes_.size()));

    bg->SetFloorWideSideColor(floorWideSideColor);
    track->OpenPerspective2d();
    track->SetNoteVisibleOption(noteVisibleOption);

    // Rising order matters: each step sets the change tick of the one before it, which must
    // already be in steps_.
    for (int32_t step = 0; step < gameCtx_->StepCount(); ++step) OpenStep(step, std::move(stepBundleDatas[step]));

    PublishSettings();
    SetSync(0, 0);
    Rewind();
}

void GamePlayer::OpenStep(int32_t step, StepBundleData bundle) {
    const Shared<const GameContext::StepInfo> info = gameCtx_->GetStepInfo(step);
    const GameContext::Chart& chart = info->Context();

    // Step 0 finds no predecessor. The last step has no successor to set its tick, which keeps the
    // default of 0.
    if (StepPlay* previous = GetStepPlay(step - 1)) {
        previous->timing.medleyChangeTick =
            MedleyChangeTick(*previous->sequencer.StepInfo(), previous->bundle.crossfadeTiming, *info);
    }

    StepPlay& play = *steps_.emplace_back(Engine::MakeShared<StepPlay>());
    play.bundle = std::move(bundle);

    for (int32_t noteId = 0; noteId < info->AvailableNoteCount(); ++noteId) {
        const int32_t eventId = info->AvailableNoteIndexToEventId(noteId);
        play.notes.emplace_back(step, noteId, *chart->GetEvent(eventId), GameContext::GetEventType(chart, eventId));
    }
    play.notes4EventId.resize(chart->EventCount());
    // Pointers are taken only once all notes are in, since a growing list may move its elements.
    // Events that are no playable notes keep null.
    for (Note& note : play.notes) play.notes4EventId[note.raw.eventId] = &note;

    // `chart` is a reference, so capturing a copy keeps the callback usable after this method
    // returns.
    const auto typeOfEvent = [chart](int32_t eventId) { return GameContext::GetEventType(chart, eventId); };
    play.sequencer.Open(info, play.bundle.audio, 0, DropTime(), noteDropTimes_.front(), typeOfEvent,
                        {this, &GamePlayer::OnEvent});
}

void GamePlayer::PublishSettings() {
    // The values published here are class-wide, so the player opened last sets them for all. The
    // formulas stay shared with this object, while the rates and durations are copies that later
    // changes to the fields don't reach.
    for (const Formula& formula : {basicJudgeFormula, chainJudgeFormula, longJudgeFormula, longChainJudgeFormula}) {
        formula->UpdateMaxValue();
    }
    BasicJudgeFormula = basicJudgeFormula;
    ChainJudgeFormula = chainJudgeFormula;
    LongJudgeFormula = longJudgeFormula;
    LongChainJudgeFormula = longChainJudgeFormula;

    NoteAvailableRate = noteAvailableRate;
    NoteTouchableRate = noteTouchableRate;
    NoteTouchableEndRate = noteTouchableEndRate;
    NoteDisappearRate = noteDisappearRate;

    LongInputSafeDistance = longInputSafeDistance;
    LongSucceedDuration = longSucceedDuration;
    LongTier1Duration = longTier1Duration;
}

void GamePlayer::Close() {
    // Sounds set while closed outlast the Close inside Open because of this return; reopening an
    // open player drops them.
    if (!IsOpened()) return;

    // Stopping and clearing come while the steps and the context still exist. state_ turns None
    // last, so IsOpened holds until then.
    Stop();
    ClearAllEffects();
    SetStep(-1);

    for (const auto& play : steps_) play->sequencer.Close();
    steps_.clear();
    audios_ = nullptr;
    gameRec_ = nullptr;
    gameCtx_ = nullptr;
    state_ = State::None;
}

void GamePlayer::SetSync(float touchSync, float musicSync) {
    touchSync_ = touchSync;
    musicSync_ = musicSync;
    // Dividing by DropTime turns seconds into shares of a fall: with a drop time of 2, a touch
    // sync of 0.1 and a music sync of 0.05 give 0.025.
    track->SetNoteTouchData(static_cast<float>(noteDropTimes_.front() / DropTime()),
                            static_cast<float>((touchSync - musicSync) / DropTime()));

    // Reaches only notes that are already built, so Open calls this after the last OpenStep.
    for (const auto& play : steps_) {
        const Brevant::Context& chart = *play->sequencer.StepInfo()->Context();
        for (Note& note : play->notes) note.Resync(chart, musicSync, touchSync);
    }
}

void GamePlayer::SetAutoAimSize(Engine::Vec2 note, Engine::Vec2 longNote) {
    track->NoteRenderPool()->SetTouchSize(note);
    track->NoteRenderPool()->UpdateBox();
    track->LineRenderPool()->TouchBox().SetArea(longNote);
}

NoteVisibleOption GamePlayer::GetNoteVisibleOption() const {
    return track->GetNoteVisibleOption();
}

double GamePlayer::GetSystemTime() {
    return Brevant::Helper::GetSeconds();
}

float GamePlayer::CurrentSeconds() const {
    const GameSequencer* sequencer = GetGameSequencerCurrent();
    return sequencer ? sequencer->Sec() : 0;
}

SequencerType GamePlayer::CurrentPlayType() const {
    const GameSequencer* sequencer = GetGameSequencerCurrent();
    return sequencer ? sequencer->GetSeqType() : SequencerType::Unknown;
}

bool GamePlayer::CurrentMaster() const {
    const StepBundleData* bundle = GetStepBundleData(step_);
    return bundle && bundle->master;
}

GamePlayer::StepPlay* GamePlayer::GetStepPlay(int32_t step) const {
    return step >= 0 && step < StepCount() ? steps_[step].get() : nullptr;
}

Shared<const GameContext::StepInfo> GamePlayer::GetStepInfo(int32_t step) const {
    return gameCtx_ ? gameCtx_->GetStepInfo(step) : nullptr;
}

const GamePlayer::StepBundleData* GamePlayer::GetStepBundleData(int32_t step) const {
    const StepPlay* play = GetStepPlay(step);
    return play ? &play->bundle : nullptr;
}

GameSequencer* GamePlayer::GetGameSequencer(int32_t step) const {
    StepPlay* play = GetStepPlay(step);
    return play ? &play->sequencer : nullptr;
}

std::span<GamePlayer::Note> GamePlayer::GetNotes(int32_t step) const {
    StepPlay* play = GetStepPlay(step);
    return play ? play->notes : std::span<Note>();
}

// `noteId` counts the playable notes of a step, not the events of its chart; GetNoteByEventId
// takes the latter.
GamePlayer::Note* GamePlayer::GetNote(int32_t step, int32_t noteId) const {
    const std::span<Note> notes = GetNotes(step);
    return noteId >= 0 && noteId < std::ssize(notes) ? &notes[noteId] : nullptr;
}

std::span<GamePlayer::Note* const> GamePlayer::GetNotes4EventId(int32_t step) const {
    const StepPlay* play = GetStepPlay(step);
    return play ? play->notes4EventId : std::span<Note* const>();
}

// Null also for an event within range that is no playable note.
GamePlayer::Note* GamePlayer::GetNoteByEventId(int32_t step, int32_t eventId) const {
    const std::span<Note* const> notes = GetNotes4EventId(step);
    return eventId >= 0 && eventId < std::ssize(notes) ? notes[eventId] : nullptr;
}

Judgement GamePlayer::GetNoteJudgement(int32_t step, int32_t noteId) const {
    const Note* note = GetNote(step, noteId);
    return note ? note->judge : Judgement::None;
}

// The result is an event id, so it belongs with GetNoteByEventId and not GetNote. While closed
// there is no context to ask, which gives -1.
int32_t GamePlayer::LastNoteId() const {
    const auto last = GetStepInfo(StepLast());
    return last ? last->LastAvailableEventId() : -1;
}

}  // namespace Program::View::Content::Ingame::Play
