/*
 * Runs the play as a state machine: an optional intro, an optional wait, playing, and then paused,
 * stopped or ended. In each frame UpdateFrame settles the state first, then reads the touches,
 * lets the sequencers move and judge the notes, and finally updates the displays. A medley has one
 * sequencer per step, and two of them can run at once while one step hands over to the next.
 * Callbacks may close the play, so the code asks again whether it is open before going on.
 */
#include "audio/charts/helper.h"
#include "audio/engine/vrin_audio.h"
#include "platform/engine/scene/resources.h"
#include "play/hud/game_ui.h"
#include "play/judging/game_touches.h"
#include "play/player/step_play.h"
#include "play/recorder/game_recorder.h"
#include "play/track/game_track.h"
#include "play/views/game_intro.h"
#include "toolkit/animation/ui_anim.h"
#include "views/overlays/fade.h"

namespace Program::View::Content::Ingame::Play {

namespace {

uint64_t NowMs() {
    return Engine::ToInt<uint64_t>(Brevant::Helper::GetMilliseconds());
}

}  // namespace

void GamePlayer::WhenStarted() {
    for (const auto& anim : allAnims) anim->OptimizeInterpolator();

    // A play that was started in the very frame in which the scene appeared keeps what it has drawn.
    if (IsOpened() && !IsStopped()) return;

    ClearAllEffects();
    if (intro) intro->RewindAnimation();
}

// The frame.

void GamePlayer::UpdateFrame() {
    if (!UpdateState() || !UpdateGarbageCollection()) return;

    // The state is copied after UpdateState, so touches and sequencers of this frame go by the
    // same state even if a callback changes it between them. A pause that arrives meanwhile is
    // caught by IsPaused below.
    const State state = state_;
    if (state == State::Wait || state == State::Playing) {
        track->BeginUpdateTracks();
        UpdateTouches();
        track->EndUpdateTracks();
    }

    // The list is emptied only after the touches were read, so UpdateTouches runs with the notes
    // of the last frame. The sequencers then fill it again.
    touchableNoteList_.Clear();
    if (state == State::Playing || IsPaused()) UpdateSequencers();
    UpdateDisplays();
}

/// False when the frame ends here.
bool GamePlayer::UpdateState() {
    switch (state_) {
        case State::None: return false;
        case State::Intro: return UpdateIntro();
        case State::Playing: UpdateMedley(); return true;
        case State::Wait:
            // With a wait of 500 ms begun at 1000, the clock at 1400 leaves the state alone, and
            // from 1500 on playing is started. If it cannot start, the play is stopped.
            if (NowMs() - waitStartAt_ < waitMs_ || StartPlaying()) return true;
            Stop();
            return false;
        default: return true;
    }
}

bool GamePlayer::UpdateIntro() {
    // While the intro plays the frame ends here, so neither touches nor sequencers are updated.
    if (intro->IsPlaying()) return false;

    // The intro stays on screen while a fade is running.
    if (intro->IsVisibled() && !Fade::IsRunning()) intro->SetVisible(false);
    if (StartWait()) return true;

    Stop();
    return false;
}

/// The next step starts before this one ends, and takes over when it has.
void GamePlayer::UpdateMedley() {
    const StepPlay& current = *GetStepPlay(step_);
    const bool hasEnded = current.sequencer.IsEnded();

    GameSequencer* next = GetGameSequencerNext();
    if (!next) {
        if (hasEnded) state_ = State::End;
        return;
    }

    // The next step becomes due at the change tick, while the current one is still playing. If the
    // change is at tick 9600 and the step ends at 10080, both run from 9600 on, and step_ moves
    // only at 10080.
    const bool isDue = current.sequencer.Tick() >= current.timing.medleyChangeTick && !next->IsPlaying();
    if (!hasEnded && !isDue) return;

    const int32_t nextStep = step_ + 1;
    next->Play();
    StartIntro(nextStep, false);
    // The intro callback may have closed the play, in which case there is no step to move to.
    if (hasEnded && IsOpened()) SetStep(nextStep);
}

/// False while a collection holds the frame back. Memory needs no collecting, so only the assets are left to free.
bool GamePlayer::UpdateGarbageCollection() {
    if (requestNumOfCollectGarbages_ <= 0 || requestGC_ <= 0) return true;

    if (requestGC_ == 1) Engine::Resources::ReleaseUnused();
    // With a limit of 3, the first frame frees the assets, counts to 2 and is held back; the
    // second counts to 3, resets the request and goes on.
    if (++requestGC_ < requestNumOfCollectGarbages_) return false;

    requestGC_ = 0;
    return true;
}

void GamePlayer::SetRequestGC(bool request) {
    requestGC_ = request && requestNumOfCollectGarbages_ > 0 ? 1 : 0;
}

void GamePlayer::UpdateSequencers() {
    for (int32_t step = 0; step < StepCount(); ++step) {
        // A listener called during the update may close the play. The shared pointer keeps this
        // step alive until its turn is over, and the loop asks for the number of steps again each
        // time.
        const Engine::Shared<StepPlay> play = steps_[step];
        GameSequencer& sequencer = play->sequencer;
        if (!sequencer.IsPlaying() && !sequencer.IsPaused()) continue;

        UpdateSequencer(sequencer, true);
        // Two steps may be running, but the beat effects follow only the current one, or both
        // tempos would pull at them.
        if (step == step_) UpdateBeatEffects(sequencer);
    }
}

void GamePlayer::UpdateSequencer(GameSequencer& sequencer, bool dispatch) {
    // The time must move first, because the volume is worked out from the sequencer and the events
    // are those due at the new time.
    sequencer.Update();
    sequencer.SetAudioVolume(MusicVolumeOf(sequencer));
    sequencer.UpdateEvents(dispatch);
}

// Starting.

bool GamePlayer::Play(bool isFirst) {
    if (!CanRun()) return false;
    if (!useIntro_ || !isFirst) return StartPlaying();

    StartIntro(step_, true);
    return true;
}

void GamePlayer::StartIntro(int32_t step, bool first) {
    if (!useIntro_ || !intro) return;

    onPlayIntro(step, first);
    if (!IsOpened()) return;

    intro->SetVisible(true);
    intro->PlayAnimation(first);
    // Only the first intro holds the play back. The intro of a later step runs over a play that
    // goes on, so the state stays as it is.
    if (!first) return;

    introClap_ = PlayAudio(static_cast<int32_t>(SFX::IntroClap), 1);
    introClapUniqueKey_ = introClap_ >= 0 ? Vrin::VrinAudio::GetUniqueKey(introClap_) : -1;
    state_ = State::Intro;
}

bool GamePlayer::StartWait() {
    SetRequestGC(true);
    if (waitMs_ == 0) return StartPlaying();

    state_ = State::Wait;
    waitStartAt_ = NowMs();
    return true;
}

bool GamePlayer::StartPlaying() {
    callPause_ = false;
    if (IsIntro()) {
        if (intro->Disabled()) intro->SetDisabled(false);
        // An intro that was paused is enabled again above and simply goes on. The state remains
        // Intro, and UpdateIntro starts the play when the animation is over.
        if (intro->IsPlaying()) return true;
    }

    GameSequencer* current = GetGameSequencerCurrent();
    // This has to be read before the state changes to Playing below.
    const bool resumes = IsPaused();
    if (!current || !current->Play()) return false;

    // The fingers that the last poll before the pause saw have long been lifted: a finger down now is a new touch,
    // even the one that last touched the pause button.
    if (resumes && touches) touches->Clear();
    state_ = State::Playing;
    // During a medley change two steps may have been paused, and both have to go on together.
    for (const auto& play : steps_) {
        if (play->sequencer.IsPaused()) play->sequencer.Play();
    }
    onStartPlaying(step_);
    return true;
}

void GamePlayer::SkipIntro() {
    if (useIntro_ && intro && IsIntro()) {
        // The animation must be finished first, otherwise StartPlaying would find it playing and
        // return without starting.
        intro->ForceDoneAnimation();
        StartPlaying();
    }
    StopIntroClap();
}

void GamePlayer::SetStep(int32_t step) {
    step_ = step;

    const StepPlay* play = GetStepPlay(step);
    // Without such a step the labels are emptied, and onNextStep is not called.
    if (!play) {
        ui->HideInformations();
        SetBgmTextEmpty();
        return;
    }
    ShowInformations(speed_, GetNoteVisibleOption(), play->sequencer.GetSeqType(), play->bundle.master);
    SetBgmText(play->bundle.name, play->bundle.title);
    onNextStep(step);
}

// Stopping.

bool GamePlayer::Pause() {
    // A waiting play has no running sequencer to pause, so it is started first and paused right
    // after.
    if (!CanRun() || (IsWaiting() && !StartPlaying())) return false;

    if (IsIntro()) {
        // The intro is paused by disabling it, and the state stays Intro. StartPlaying enables it
        // again.
        intro->SetDisabled(true);
        return true;
    }

    GameSequencer* current = GetGameSequencerCurrent();
    if (!current || !current->Pause()) return false;

    state_ = State::Paused;
    for (const auto& play : steps_) play->sequencer.Pause();
    return true;
}

void GamePlayer::OnClickPause() {
    // The flag is cleared only when playing starts again, so further clicks on the button are
    // ignored until then.
    if (callPause_ || IsPaused()) return;

    PlayAudio(static_cast<int32_t>(SFX::Pause), 1);
    callPause_ = CanRun();
    if (!callPause_) return;

    OnPause();
    Pause();
}

void GamePlayer::Stop() {
    if (!IsOpened()) return;

    for (const auto& play : steps_) play->sequencer.Stop();
    state_ = State::Stopped;

    // A stopped play reads no more touches, so a key down now would never be seen going up: let the lanes go.
    track->BeginUpdateTracks();
    track->EndUpdateTracks();
}

void GamePlayer::End() {
    if (!IsOpened()) return;

    for (const auto& play : steps_) play->sequencer.End();
    state_ = State::End;
}

void GamePlayer::Rewind() {
    if (!IsOpened()) return;

    for (const auto& play : steps_) {
        // The notes are cleared before ClearAllEffects empties the lists that point to them.
        play->sequencer.Rewind(play != steps_.front());
        for (Note& note : play->notes) note.Clear(*this);
    }
    ClearAllEffects();

    if (GameSequencer* first = GetGameSequencer(0)) {
        // The first sequencer is brought back to the state that the play was in. A paused play is
        // started and paused at once, so it waits at the beginning.
        if (IsStopped()) first->Stop();
        if (IsPlaying() || IsPaused()) first->Play();
        if (IsPaused()) first->Pause();
    }

    // The recorder goes first, because ResetScoreDisplays reads the score and the combo from it.
    gameRec_->Reset();
    for (int judge = 0; judge < JUDGEMENT_COUNT; ++judge) ui->SetJudgeStatistics(static_cast<Judgement>(judge), 0);
    ResetScoreDisplays();
    ui->SetStarGaugeWithoutAnimate(0);
    if (intro) intro->RewindAnimation();

    SetStep(0);
    UpdateState();
    onReset();
}

}  // namespace Program::View::Content::Ingame::Play
