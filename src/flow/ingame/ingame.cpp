/*
 * Runs one play as a state machine around the game player, from the fade-in through playing,
 * pausing and continuing to the game over. View events, the back key and the app's suspension ask
 * for states, while the player's callbacks report resets, intros and judgements, which go on to
 * the life, the missions and the league. OnOpen has to come before SetStateReady, because the
 * reset there uses the missions and the league that OnOpen creates. The pausing states share
 * lastRollback_: a pause records it, continuing waits by it, and playing past it clears it.
 */
#include "flow/ingame/ingame.h"

#include "audio/charts/helper.h"
#include "content/music/music.h"
#include "content/settings/locale.h"
#include "core/app/app_impl.h"
#include "flow/ingame/league_versus.h"
#include "flow/ingame/loaded_play.h"
#include "flow/ingame/play_life.h"
#include "flow/ingame/play_mission.h"
#include "play/hud/game_league.h"
#include "play/recorder/game_recorder.h"
#include "play/views/game_intro.h"
#include "play/views/gameover_view.h"
#include "play/views/pause_menu_view.h"
#include "play/views/play_view.h"
#include "screens/labels/composer_info.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "views/overlays/fade.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;

using Engine::MakeShared;
using Model::Service::Implement::Analyst;
using Model::Service::Implement::AppImpl;
using View::Content::IngameView;
using View::Content::Ingame::Play::GameIntro;
using View::Content::Ingame::Play::GameLayout;

namespace {

constexpr float READY_FADE_SECONDS = 1;
constexpr float ROLLBACK_SECONDS = 3;

GameLayout LayoutOf(const Stage& stage) {
    switch (Game::Mode()) {
        // In a tour the miss limit decides: a limit of 5 gives MasterTour, and 0 or less gives
        // Tour.
        case GameModeType::TourPlay: return stage.GetMissLimitValue() > 0 ? GameLayout::MasterTour : GameLayout::Tour;
        case GameModeType::LeaguePlay: return GameLayout::League;
        default: return GameLayout::Basic;
    }
}

Analyst::ViewedContentType FailureScreenOf(GameModeType mode) {
    switch (mode) {
        case GameModeType::TourPlay: return Analyst::ViewedContentType::TourPlayFailed;
        case GameModeType::LeaguePlay: return Analyst::ViewedContentType::LeaguePlayFailed;
        default: return Analyst::ViewedContentType::CollectionPlayFailed;
    }
}

}  // namespace

Ingame::Ingame() : play_(MakeShared<LoadedPlay>()) {}

Engine::Ref<Ingame::GamePlayer> Ingame::Player() const {
    // Null as long as the view or its play view is missing, so callers that dereference the result
    // need an open view.
    return View() && View()->PlayView() ? View()->PlayView()->GamePlayer() : nullptr;
}

int32_t Ingame::PlayAudio(int32_t id, float volume) {
    return play_->PlayAudio(id, volume);
}

void Ingame::PlayAudioWithEventArg(int32_t id, const Engine::Value& argument) {
    // Only an argument that holds true keeps the sound off. An empty optional differs from true,
    // so a missing argument or one of another type plays the sound, just as false does.
    if (argument.TryAs<bool>() != true) PlayAudio(id, 1);
}

// The framework's calls.

void Ingame::OnOpen(const Engine::Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    Ext::Quelt3D::SleepTimeoutWrapper::SetNeverSleep();
    SetIsEnableBackButton(false);
    Game::ClearAllResult();

    BindViewEvents();
    mission_ = MakeShared<PlayMission>(*Player(), stage_);
    versus_ = MakeShared<LeagueVersus>(Player()->League(), stage_->GetLeaguePlayers());
    // Stays invisible until SetStateReady sets the alpha back to 1.
    View()->SetGroupAlpha(0);
}

void Ingame::BindViewEvents() {
    // The wrapper drops the event's index and value, so that plain member functions can serve as
    // handlers.
    const auto bind = [this](IngameView::Event event, void (Ingame::*handler)()) {
        View()->BindEvent(event, {this, [this, handler](int32_t, const Engine::Value&) { (this->*handler)(); }});
    };
    bind(IngameView::Event::Pause, &Ingame::SetStatePaused);
    bind(IngameView::Event::Continue, &Ingame::SetStateContinue);
    bind(IngameView::Event::Leave, &Ingame::Leave);
    bind(IngameView::Event::Ending, &Ingame::SetStateEnding);
}

void Ingame::OnClose(Core::PresentType nextPresent) {
    Analyst::ResumeGameFlush();
    PlayHelper::ClearItem();
    ClearSeqs();
    ContentsPresent::OnClose(nextPresent);
}

void Ingame::OnUpdate() {
    play_->UpdateMissWait();
}

void Ingame::OnBack() {
    // The key raises the view's own events instead of calling the states, so it takes the same
    // path as the buttons. In other states it does nothing.
    if (IsCurrentState(State::Paused)) {
        View()->DoEvent(IngameView::Event::Continue);
    } else if (IsCurrentState(State::Playing) && Player()->IsPlaying()) {
        View()->DoEvent(IngameView::Event::Pause);
    }
}

void Ingame::OnAppSuspend() {
    if (IsRunning()) View()->DoEvent(IngameView::Event::Pause);
    // Sent even if there was nothing to pause. OnAppResume makes the same test, so a play that has
    // ended reports neither call.
    if (!IsOver()) SendAnalytics(AnalyticsMethod::Suspended);
}

void Ingame::OnAppResume() {
    // A pause during the intro shows no menu, so the player would have no button to continue with.
    // The play therefore goes on by itself.
    if (Player()->IsIntro()) SetStatePlaying(0, false);
    if (!IsOver()) SendAnalytics(AnalyticsMethod::Resume);
}

bool Ingame::IsOver() const {
    return IsCurrentState(State::Ending) || IsCurrentState(State::Gameover) || IsCurrentState(State::GotoOutgame);
}

// The states. An event that comes in a state that does not expect it is ignored.

void Ingame::SetStateReady() {
    SetState(State::Ready);
    View()->SetGroupAlpha(1);
    View()->PlayView()->SetActive(true);
    View()->PlayView()->ResetEnding();

    GamePlayer& player = *Player();
    player.ResetGameLayout(LayoutOf(*stage_), Game::Mode() == GameModeType::TourPlay && stage_->HasMission());
    player.Intro()->SetLayout(GameIntro::Layout::Solo);

    player.onReset = {this, &Ingame::OnReset};
    player.onPlayIntro = {this, &Ingame::OnPlayIntro};
    // Turns the back key on again after OnPlayIntro has turned it off.
    player.onStartPlaying = [](int32_t) { SetIsEnableBackButton(true); };
    player.onJudgementListener = {this, &Ingame::OnJudgement};
    // Called by hand once, so that life_ exists before the first judgement. Later resets come
    // through the callback.
    OnReset();

    View()->PauseMenuView()->SetActive(false);
    View()->GameoverView()->SetActive(false);
    View()->GameoverView()->SetButtonText(Locale::Get(LocaleCode::BUTTON_NEXT, "NEXT_"));

    player.SetSync(static_cast<float>(Game::TouchSyncValue()), static_cast<float>(Game::MusicSyncValue()));
    player.SetReadyToIntro(true);

    // Playing starts only when the fade has ended, by which time all the callbacks above are in
    // place.
    View::Fade::In(READY_FADE_SECONDS, {this, [this] {
                                            PlayHelper::DisableForemostCanvas();
                                            SetStatePlaying(0, true);
                                        }});
}

void Ingame::SetStatePlaying(float offset, bool first) {
    SetState(State::Playing);
    AppImpl::SetEnableInput(false);

    // The notes that the offset passes may end the play, and this task with it.
    AddStateTask([this] {
        // The record is dropped once the play is beyond the point where the pause came. Another
        // step drops it too, whatever the seconds say.
        const bool isPassed =
            Player()->Step() != lastRollback_.step || Player()->CurrentSeconds() > lastRollback_.start;
        if (isPassed) lastRollback_ = {};
    });

    Player()->Play(first);
    if (offset != 0) Player()->SetOffset(offset, true);
}

void Ingame::SetStatePaused() {
    if (!IsRunning()) return;

    SetState(State::Paused);
    AppImpl::SetEnableInput(true);

    // Read once, so that the rollback and the menu follow the same answer: an intro gets neither.
    const bool isIntro = Player()->IsIntro();
    if (!isIntro) RollBack();
    // Catching up with the clock in RollBack can still judge notes, and a miss among them can end
    // the play. Going on would then lay the pause menu over the game over.
    if (!IsCurrentState(State::Paused)) return;

    Player()->Pause();
    if (!isIntro) View()->PauseMenuView()->SetActive(true);
}

/// Until the play has passed the point of a pause, further pauses return to the same place, and never further back.
void Ingame::RollBack() {
    GamePlayer& player = *Player();
    // The time that the rollback counts back from: read after the engine has caught up with the clock.
    const float now = player.SettleCurrentSeconds();

    // A first pause at 10 s goes back 3 s and records 7 as the anchor and 10 as the start. A
    // second pause at 8.5 s goes back 8.5 - 7 = 1.5 s, to the same anchor. Once the play is past
    // 10 s the record is gone, and the next pause goes back the full 3 s again.
    if (!lastRollback_.IsRecorded()) {
        const auto back = player.Rollback(ROLLBACK_SECONDS, false);
        // An invalid result leaves no record, so the next pause tries the full rollback again.
        if (back.IsValid()) lastRollback_ = {back.positionPrev, back.position, back.additionalWaitTime, player.Step()};
    } else if (now > lastRollback_.anchor && !player.IsPaused()) {
        const auto back = player.Rollback(now - lastRollback_.anchor, true);
        // Only the wait is renewed. The anchor, the start and the step stay those of the first
        // pause, which keeps repeated pauses from creeping backwards.
        if (back.IsValid()) lastRollback_.wait = back.additionalWaitTime;
    }
}

void Ingame::SetStateContinue() {
    if (!IsCurrentState(State::Paused)) return;

    SetState(State::Continue);
    AppImpl::SetEnableInput(false);
    View()->PauseMenuView()->SetActive(false);

    const float wait = lastRollback_.wait;
    // With nothing to wait for, the play resumes at once instead of a frame later through the
    // task.
    if (wait == 0) {
        SetStatePlaying(0, false);
        return Player()->SetRequestGC(true);
    }

    AddStateTask([this, wait, continueMs = Brevant::Helper::GetMilliseconds()] {
        // Subtracts before narrowing to float, since a large millisecond count would lose its low
        // digits in a float.
        const auto elapsed = static_cast<float>((Brevant::Helper::GetMilliseconds() - continueMs) * 0.001);
        if (elapsed < wait) return;

        Player()->SetRequestGC(true);
        // The frame rarely falls exactly on the end of the wait, so the excess is passed on: a
        // wait of 0.5 s noticed after 0.516 s starts the play with an offset of 0.016 s.
        SetStatePlaying(elapsed - wait, false);
    });
}

void Ingame::SetStateGameover() {
    SetState(State::Gameover);
    // Playing had turned the input off, and the game over view needs it for its button.
    AppImpl::SetEnableInput(true);
    play_->PlayAudio(LoadedPlay::Sfx::Gameover);
    Player()->Stop();

    View()->GameoverView()->SetActive(true);
    View()->GameoverView()->SetPlay(true);
    SendAnalytics(AnalyticsMethod::Fail);
}

// The game player's calls.

void Ingame::OnReset() {
    const auto player = Player();
    if (!player) return;

    // Each reset gets a new life, so misses from the run before do not count against the limit.
    life_ = MakeShared<PlayLife>(*player, stage_->GetMissLimitValue());
    // Negative counts become 0 before the cast, which would otherwise turn -1 into a huge number
    // of items.
    player->SetItems(static_cast<uint32_t>(std::max(Game::IncreaseEnergy(), 0)),
                     static_cast<uint32_t>(std::max(Game::Shield(), 0)));
    play_->StopMissWait();
    // A record from the run before would send the next pause to a place that means nothing in the
    // new one.
    lastRollback_ = {};

    mission_->ShowMissions();
    versus_->SetupLeague(play_->Recorder()->Score());
}

void Ingame::OnPlayIntro(int32_t step, bool first) {
    // Within a medley nothing would turn the key on again: the next step starts without a call.
    if (first) SetIsEnableBackButton(false);

    auto& menu = *View()->PauseMenuView();
    menu.SetLeaveButtonText(Locale::Get(LocaleCode::SYSTEM_INGAME_QUIT_LEAVE, "LEAVE_"));
    menu.SetContinueButtonText(Locale::Get(LocaleCode::SYSTEM_INGAME_QUIT_CONTINUE, "CONTINUE_"));
    FillCard(*menu.Composer(), step);
    // Set after FillCard, so that the title in two lines is the one that stays on the card.
    menu.Composer()->SetTitle(stage_->GetMusic(step)->TwoLinesTitle());
}

void Ingame::OnJudgement(int32_t /*step*/, Judgement judge) {
    play_->SoundMiss(*Player(), judge);
    // The updates below run even when this ends the play, so the missions and the league still
    // take in the last judgement.
    if (life_->Apply(judge)) SetStateGameover();

    if (Game::Mode() == GameModeType::TourPlay) mission_->UpdateMissionState();
    if (Game::Mode() == GameModeType::LeaguePlay) versus_->UpdateLeagueStatus(play_->Recorder()->Score());
}

void Ingame::SendAnalytics(AnalyticsMethod method) const {
    switch (method) {
        // Leaving counts as a failed play with its own reason, and also logs the mode's failure
        // screen, which Fail does not do here.
        case AnalyticsMethod::Leave:
            Analyst::FailGame(gameAnalyticsData_, Analyst::FailedReason::Leave);
            return Analyst::ViewedContent(FailureScreenOf(Game::Mode()));
        case AnalyticsMethod::Fail: return Analyst::FailGame(gameAnalyticsData_, Analyst::FailedReason::Gameover);
        case AnalyticsMethod::Suspended: return Analyst::SuspendGame(gameAnalyticsData_);
        case AnalyticsMethod::Resume: return Analyst::ResumeGame(gameAnalyticsData_);
    }
}

}  // namespace Program::Presents
