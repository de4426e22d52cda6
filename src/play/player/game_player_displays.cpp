/*
 * Turns what happens in the play into pictures: it passes judgements, the record, the beat and the
 * life on to the track, the HUD, the background and the optional intro. Judgements arrive one by
 * one and start effects, while UpdateDisplays and UpdateBeatEffects move on whatever is running.
 * Values such as the score and the star gauge are read from the recorder when they are shown, so
 * the recorder must be up to date first. The Sync layout shows the average timing error in place
 * of score, combo and stars. ClearAllEffects returns the views to their resting state and empties
 * the note lists.
 */
#include "play/hud/game_ui.h"
#include "play/judging/game_touches.h"
#include "play/player/step_play.h"
#include "play/recorder/game_recorder.h"
#include "play/track/game_track.h"
#include "play/views/game_background.h"
#include "play/views/game_intro.h"
#include "screens/labels/bgm_info_label.h"
#include "toolkit/graphics/soft_mask.h"

namespace Program::View::Content::Ingame::Play {

using Engine::Ref;

namespace {

/// The background's animation is drawn for 120 beats a minute.
float ScreenAnimationSpeedOf(const GameSequencer& sequencer) {
    // At 240 beats a minute the animation runs at 2, twice its drawn speed.
    return static_cast<float>(sequencer.BeatsPerMinute() / 120);
}

}  // namespace

// What a judgement sets in motion.

void GamePlayer::PlayJudgeFx(Judgement judge, float deltaSeconds, uint32_t combo, bool isLong) {
    // SetOffset switches rendering off while it skips ahead, so notes judged on the way are
    // recorded without starting effects.
    if (!isRendering_) return;

    // A late hit has a negative delta in the judging code, so the sign is turned here: a delta of
    // -0.03 reaches the HUD as 0.03.
    ui->PlayJudge(judge, -deltaSeconds, combo, isLong);
    if (judge > Judgement::Miss) {
        track->PlayBarSuccess();
        return;
    }
    track->PlayBarMiss();
    bg->SetPlayMissEffect(true);
    ui->SetComboMaxScaleUp(false);
}

void GamePlayer::PlayHitEffect(int32_t lane, bool first) {
    if (!isRendering_) return;

    if (first) track->PlayPressbeamFX(lane);
    track->PlayHitEffect(lane);
}

Ref<GameTrack::Effect> GamePlayer::PlayLongHitEffect(int32_t lane) {
    // A hold that begins without rendering therefore has no effect object. UpdateHeldNote sees the
    // null and asks again at a later pulse of the hold.
    if (!isRendering_) return nullptr;

    track->PlayPressbeamFX(lane);
    return track->PlayLongHitEffect(lane);
}

void GamePlayer::PlayGuardEffect(int32_t lane) {
    if (isRendering_) track->PlayGuardEffect(lane);
}

void GamePlayer::ShowRecord(Judgement judge, bool isNewMaxCombo) {
    // The layout decides which figures exist. Sync ends here with the average error, its sign
    // turned as in PlayJudgeFx, and leaves score, combo and stars alone.
    if (GetGameLayout() == GameLayout::Sync) {
        ui->SetSumDeltaSecondsValue(static_cast<float>(-avgDeltaSeconds_));
        return;
    }

    ui->SetScoreNextValue(gameRec_->Score());
    if (isNewMaxCombo && judge > Judgement::Miss) {
        ui->SetComboMaxValue(gameRec_->MaxCombo());
        ui->SetComboMaxScaleUp(true);
        ui->SetPlayComboMaxEffext(true);
    }
    ui->SetStarGauge(StarFill());
}

float GamePlayer::StarFill() const {
    // A star count above the maximum still gives 1, a full gauge.
    return Engine::Clamp01(static_cast<float>(gameRec_->StarCountReal() / gameRec_->MaxStar()));
}

void GamePlayer::ResetScoreDisplays() {
    if (GetGameLayout() == GameLayout::Sync) {
        // The average is the sum divided by the count, so all three start over together. With an
        // old sum or count left in place, the next judgement would be averaged with notes from
        // before the reset.
        sumDeltaSeconds_ = avgDeltaSeconds_ = 0;
        judgedNoteCount_ = 0;
        ui->ResetSumDelta();
        return;
    }

    // A reset is a jump, so the score and the gauge go straight to their values here, where
    // ShowRecord uses the setters for a gradual change.
    ui->SetScoreValue(gameRec_->Score());
    ui->SetComboMaxValue(gameRec_->MaxCombo());
    ui->SetComboMaxScaleUp(false);
    ui->SetStarGaugeWithoutAnimate(StarFill());
}

// Every frame.

void GamePlayer::UpdateDisplays() {
    if (isRendering_ && GetGameLayout() != GameLayout::Sync) ui->UpdateScore();
    track->UpdateHitEffects();
    track->UpdateGuardEffects();
    ui->UpdateJudges();
    bg->UpdateMissEffect();

    if (isRendering_) {
        track->UpdatePressbeams();
        track->UpdatePressbeamFXs();
    }
    UpdateBlindMarker();
    UpdateMusicStutter();
}

// In Blind mode the notes are drawn with zero alpha, so a marker follows the first note of the
// current step to show when playing begins. At progress 0.4 the marker stands at 0.4. At 1.2, or
// when the note is neither visible nor used, it is hidden.
void GamePlayer::UpdateBlindMarker() {
    if (GetNoteVisibleOption() != NoteVisibleOption::Blind) return;

    const Note* first = GetNote(step_, 0);
    const bool isDrawn = first && (first->state == NoteState::Visibled || first->state == NoteState::Used);
    const float progress = isDrawn ? first->musicSynced.progress : 0;
    const bool isComing = progress > 0 && progress <= 1;

    track->SetBlindStartVisible(isComing);
    if (isComing) track->SetBlindStartPos01(progress);
}

void GamePlayer::UpdateBeatEffects(const GameSequencer& sequencer) {
    if (!isRendering_) return;

    bg->UpdateFloorEffect(sequencer.Beat01());
    bg->SetScreenAnimationSpeed(ScreenAnimationSpeedOf(sequencer));
    ui->SetEnergyAnimProgress(sequencer.DoubleBeat01());
    ui->SetEnergyTailAnimProgress(sequencer.Beat01());
}

// Clearing.

void GamePlayer::StopNoteEffects() {
    // Rollback shares this part of the clearing. It stops what notes have set in motion but leaves
    // the HUD, the intro and the note lists to the caller.
    track->HidePressbeams();
    track->StopAllPressbeamFXs();
    track->StopAllHitEffects();
    track->StopAllGuardEffects();
    track->StopBarAnimation();
    ui->StopJudge();
    bg->SetPlayMissEffect(false);
    StopMusicStutter();
}

void GamePlayer::ClearAllEffects() {
    track->Clear();
    ui->Clear();
    if (intro) intro->Clear();
    touches->Clear();

    // The danger's end starts a fading flash, which is stopped with the other effects.
    bg->SetDanger(false);
    StopNoteEffects();
    track->SetBlindStartVisible(false);

    bg->ResetScreenAnimation();
    // The tempo comes from step 0 and not from the current step, because Rewind calls this before
    // it sets the step back to 0.
    if (const GameSequencer* first = GetGameSequencer(0)) bg->SetScreenAnimationSpeed(ScreenAnimationSpeedOf(*first));
    bg->SetPlayScreenAnimation(true);

    ui->StopEnergyGauge();
    ui->SetPlayComboMaxEffext(false);
    // The lists hold pointers to notes that the steps own, so emptying them destroys no note.
    // Rewind has already cleared each note by then.
    touchableNoteList_.Clear();
    visibledNoteList_.Clear();
}

// What the screen that runs the play shows through the player.

void GamePlayer::SetBgmText(const std::string& name, const std::string& title) {
    ui->BgmInfo()->SetBgmText(name, title);
}

void GamePlayer::SetBgmTextEmpty() {
    ui->BgmInfo()->SetBgmTextEmpty();
}

void GamePlayer::ShowInformations(int32_t speed, NoteVisibleOption visible, SequencerType seqType, bool master) {
    ui->ShowInformations(speed, visible, seqType, master);
}

GameLayout GamePlayer::GetGameLayout() const {
    return ui->GetGameLayout();
}

void GamePlayer::ResetGameLayout(GameLayout gameLayout, bool hasMission) {
    ui->ResetGameLayout(gameLayout, hasMission);
}

void GamePlayer::InitLifeRange(std::vector<Unit::EnergyRange> lifeRanges) {
    ui->SetEnergyRanges(std::move(lifeRanges));
}

// Sets the gauge outright, which suits a starting value. Changes during the play go through
// SetLifeValue, which has the HUD play them.
void GamePlayer::InitLifeValue(float value) {
    ui->SetEnergyValue(value);
}

float GamePlayer::LifeValue() const {
    return ui->EnergyValue();
}

void GamePlayer::SetLifeValue(float value) {
    ui->PlayEnergyValue(value);
}

bool GamePlayer::LifeActive() const {
    return ui->LifeActive();
}

void GamePlayer::SetLifeActive(bool active) {
    ui->SetLifeActive(active);
}

bool GamePlayer::StarActive() const {
    return ui->StarActive();
}

void GamePlayer::SetStarActive(bool active) {
    ui->SetStarActive(active);
}

int32_t GamePlayer::NoMissCount() const {
    return ui->NoMissCount();
}

void GamePlayer::SetNoMissCount(int32_t count) {
    ui->SetNoMissCount(count);
}

int32_t GamePlayer::NoMissValue() const {
    return ui->NoMissValue();
}

void GamePlayer::SetNoMissValue(int32_t value) {
    ui->SetNoMissValue(value);
}

Ref<Unit::GameMission> GamePlayer::Mission() const {
    return ui->Mission();
}

Ref<Unit::GameLeague> GamePlayer::League() const {
    return ui->League();
}

// A player without an intro is never ready for one.
bool GamePlayer::ReadyToIntro() const {
    return intro && intro->IsVisibled();
}

// Showing the intro also rewinds it, so that it stands at its beginning when it appears. Hiding it
// leaves the animation where it is.
void GamePlayer::SetReadyToIntro(bool ready) {
    if (!intro) return;

    intro->SetVisible(ready);
    if (ready) intro->RewindAnimation();
}

bool GamePlayer::DangerEffect() const {
    return bg->Danger();
}

void GamePlayer::SetDangerEffect(bool on) {
    bg->SetDanger(on);
}

void GamePlayer::UpdateMask() {
    track->Mask()->UpdateMaterials();
}

Ref<Pool::NotePool> GamePlayer::NoteRenderPool() const {
    return track->NoteRenderPool();
}

Ref<Pool::LinePool> GamePlayer::LineRenderPool() const {
    return track->LineRenderPool();
}

Ref<Pool::LineEndPool> GamePlayer::LineEndRenderPool() const {
    return track->LineEndRenderPool();
}

}  // namespace Program::View::Content::Ingame::Play
