/*
 * Runs the test play of the calibration from loading to the return to the settings page. Load is a
 * routine that fetches sounds and chart, lets the scene open, fits the game player to the chart
 * and enters Ready. From there the states go to Playing and Done, where the retry view leads
 * either back to Ready or out to SyncSetting. The loaded chart and sounds live in play_ and the
 * game player in the view, so both have to be released in order.
 */
#include "flow/calibration/sync_ingame.h"

#include "content/piano/piano.h"
#include "content/settings/locale.h"
#include "core/analytics/analyst.h"
#include "core/app/app_impl.h"
#include "flow/calibration/sync_setting.h"
#include "flow/ingame/loaded_play.h"
#include "flow/ingame/play_phases.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/scene/time.h"
#include "screens/calibration/retry_view.h"
#include "screens/calibration/synced_play_view.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "views/overlays/fade.h"
#include "views/overlays/toast.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;

using Engine::NextFrame;
using Engine::Shared;
using Engine::Value;
using Model::Service::Implement::Analyst;
using Model::Service::Implement::AppImpl;
using View::Fade;
using View::Toast;
using View::Content::Sync::RetryView;
using View::Content::Sync::SyncedPlayView;

namespace {

// Text ids for Locale::Get; each call passes a fallback text beside its id.
constexpr int64_t RETRY_TITLE_TEXT = 12004001;
constexpr int64_t RETRY_MESSAGE_TEXT = 12004002;
constexpr int64_t RETRY_LEAVE_TEXT = 12004003;
constexpr int64_t RETRY_AGAIN_TEXT = 12004004;
constexpr int64_t TOAST_TITLE_TEXT = 12005001;
constexpr int64_t TOAST_MESSAGE_TEXT = 12005002;

constexpr int SPEED = 1;
constexpr float FADE_OUT_SECONDS = 1;
constexpr float FADE_IN_SECONDS = 0.25f;

}  // namespace

SyncIngame::SyncIngame() : play_(Engine::MakeShared<LoadedPlay>()) {}

// Looked up anew on each call, since the player belongs to the view; a missing view or synced view
// gives null.
Engine::Ref<SyncIngame::GamePlayer> SyncIngame::Player() const {
    return View() && View()->SyncedView() ? View()->SyncedView()->GamePlayer() : nullptr;
}

int32_t SyncIngame::PlayAudio(int32_t id, float volume) {
    return play_->PlayAudio(id, volume);
}

// The framework's calls.

void SyncIngame::OnPreloading() {
    PlayHelper::ShowGenericLoading();
    PlayPhases::StartLoading({this, &SyncIngame::Load});
}

void SyncIngame::OnOpen(const Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    Ext::Quelt3D::SleepTimeoutWrapper::SetNeverSleep();
    SetIsEnableBackButton(false);
    Analyst::ViewedContent(Analyst::ViewedContentType::SyncIngame);

    // A reset drops a pending miss wait, so that the one SetStatePlaying keeps updating does not
    // carry over.
    Player()->onReset = {this, [this] { play_->StopMissWait(); }};
    Player()->onJudgementListener = {
        this, [this](int32_t, PlayHelper::Judgement judge) { play_->SoundMiss(*Player(), judge); }};
    View()->SyncedView()->BindEvent(SyncedPlayView::Event::Ending,
                                    {this, [this](int32_t, const Value&) { SetStateDone(); }});

    Toast::Load(Toast::Type::TestPlay, Locale::Get(TOAST_TITLE_TEXT, "TEST SONG_"),
                Locale::Get(TOAST_MESSAGE_TEXT,
                            "Touch the note when it aligned with the line._\nand check the judge and time._"),
                /*useBlur=*/false);
    // The scene opens while Load still has work to do, so it stays transparent until SetStateReady
    // raises the alpha.
    View()->SetGroupAlpha(0);
}

void SyncIngame::OnClose(Core::PresentType nextPresent) {
    // Done before the base class closes, while the player can still be reached through the view.
    ClearSeqs();
    ContentsPresent::OnClose(nextPresent);
}

void SyncIngame::OnAppSuspend() {
    if (Player()->IsPlaying()) Player()->Pause();
}

void SyncIngame::OnAppResume() {
    // Only a paused player is set going, so a resume while the toast is still showing does not
    // start the chart early.
    if (Player()->IsPaused()) Player()->Play(false);
}

// Loading.

Engine::Routine SyncIngame::Load(Signal signal) {
    PlayPhases::BeginLoading();
    Engine::Resources::ReleaseUnused();
    PlayHelper::SetLoadingSubProgress(1);
    co_yield NextFrame{};

    // Each stage names its progress target before it begins, rising from 0.2 to 0.975.
    PlayHelper::SetLoadingDestination(0.2f);
    co_yield play_->LoadEffects({LoadedPlay::Sfx::Miss});

    PlayHelper::SetLoadingDestination(0.5f);
    co_yield play_->LoadStep(signal, Game::SyncSeqUri(), Game::SyncAudioUri(), /*master=*/false, {});

    PlayHelper::SetLoadingDestination(0.8f);
    // DoOpen() answers false up to here, which holds the scene back until the sounds and the chart
    // are loaded. It must be set before the wait below, which needs the scene to open.
    doOpen_ = true;
    co_yield PlayPhases::AwaitScene(Shared<Present>(shared_from_this()));

    PlayHelper::SetLoadingDestination(0.9f);
    // There may be no piano at index 0; the floor is then white and the skin is not loaded.
    const Shared<Piano> piano = Piano::GetPianoAtIndex(0);
    OpenPlay(piano ? piano->BodyColor().ToColor() : Engine::Color::White());
    PlayHelper::SetLoadingSubProgress(1);
    co_yield PlayPhases::WarmUp(View()->ActiveOptimizer(), View()->CullGraphOptimizer());

    PlayHelper::SetLoadingDestination(0.95f);
    if (piano) co_yield PlayHelper::LoadPianoSkin(signal, Player(), piano, 0);

    PlayHelper::SetLoadingDestination(0.975f);
    // Filled and bound during loading, so that SetStateDone only has to show it. The events are
    // bound this once, and replays reuse them.
    PrepareRetryView();
    co_yield PlayPhases::FinishLoading();

    Fade::In(FADE_IN_SECONDS);
    SetStateReady();
}

void SyncIngame::OpenPlay(Engine::Color floorColor) {
    GamePlayer& player = *Player();
    player.SetUseIntro(false);
    // The record is opened before the game player, which is given the recorder below.
    play_->OpenRecord();

    GamePlayer::StepBundleData bundle;
    // The play has a single step, so the first one supplies the only bundle; at() throws if
    // LoadStep left none.
    bundle.audio = play_->Steps().at(0)->Audio();
    PlayHelper::OpenGamePlayer(player, play_->Context(), play_->Recorder(), {bundle}, SPEED,
                               PlayHelper::NoteVisibleOption::None, PlayHelper::PatternType::Normal, floorColor);
    player.SetAudios(play_->Audios());
}

void SyncIngame::PrepareRetryView() {
    RetryView& retry = *View()->RetryView();
    retry.SetTitle(Locale::Get(RETRY_TITLE_TEXT, "TEST PLAY_"));
    retry.SetMsg(Locale::Get(RETRY_MESSAGE_TEXT, "Completed.\nYou can reset again or back to lobby_"));
    retry.SetOkText(Locale::Get(RETRY_LEAVE_TEXT, "OK_"));
    retry.SetCancelText(Locale::Get(RETRY_AGAIN_TEXT, "RE-SETTING_"));
    retry.BindEvent(RetryView::Event::Ok, {this, [this](int32_t, const Value&) { SetStateGotoOutgame(); }});
    retry.BindEvent(RetryView::Event::Cancel, {this, [this](int32_t, const Value&) { Replay(); }});
    retry.SetActive(false);
}

/// The game player goes first, since it points into the chart and the sounds.
void SyncIngame::ClearSeqs() {
    if (const auto player = Player()) player->Close();
    play_->Clear();
}

// The states.

void SyncIngame::SetStateReady() {
    SetState(State::Ready);
    View()->SetGroupAlpha(1);
    View()->SyncedView()->SetActive(true);
    View()->SyncedView()->Ready();

    // Set on every entry to Ready, so a replay takes the stored offsets again.
    Player()->SetSync(static_cast<float>(Game::TouchSyncValue()), static_cast<float>(Game::MusicSyncValue()));
    Player()->ShowInformations(SPEED, PlayHelper::NoteVisibleOption::None, PlayHelper::SequencerType::Unknown,
                               /*master=*/false);

    PlayHelper::RestoreForemostCanvas();
    Toast::Show();
    // The end time is fixed when the task is made: entered at 10 s with a toast of 3 s, play
    // begins on the first run after 13 s.
    AddStateTask([this, end = Engine::Time::Now() + Toast::GetToastAnimTime()] {
        if (Engine::Time::Now() <= end) return;

        // Off while the chart plays; SetStateReady and SetStateGotoOutgame restore it.
        PlayHelper::DisableForemostCanvas();
        SetStatePlaying();
    });
}

void SyncIngame::SetStatePlaying() {
    SetState(State::Playing);
    AddStateTask([this] { play_->UpdateMissWait(); });
    Player()->Play(true);
    Player()->SetRequestGC(true);
}

void SyncIngame::SetStateDone() {
    SetState(State::Done);
    // The retry view needs input to be answered; Replay turns it off again.
    AppImpl::SetEnableInput(true);
    View()->RetryView()->SetActive(true);
}

void SyncIngame::Replay() {
    View()->RetryView()->SetActive(false);
    AppImpl::SetEnableInput(false);
    // Goes back to Ready and not straight to Playing, so the toast and its wait come again before
    // the chart starts.
    SetStateReady();
}

void SyncIngame::SetStateGotoOutgame() {
    SetState(State::GotoOutgame);
    View()->RetryView()->SetActive(false);
    PlayHelper::RestoreForemostCanvas();
    Fade::Out(Engine::Color::Black(), FADE_OUT_SECONDS, {this, &SyncIngame::ReleasePlay});

    AddStateTask([this] {
        // ReleasePlay starts two things that may end in either order, and the next present opens
        // only when both have reported. Nothing lowers the flags again, so they serve one
        // departure.
        if (!isOutgameRestored_ || !isLoadingShown_) return;

        // The loading screen raised by ReleasePlay stays up until the callback given here takes it
        // down.
        OpenNextPresent(Core::PresentType::Of<SyncSetting>(), LoadRuleData::Direct, {},
                        [] { PlayHelper::HideOutgameLoading(/*showPresent=*/true); });
    });
}

/// Behind the black screen.
void SyncIngame::ReleasePlay() {
    PlayPhases::RestoreOutgame({this, [this] { isOutgameRestored_ = true; }});
    // The player and the sounds go before the audio system is reloaded, so nothing still uses them
    // across the reload.
    ClearSeqs();
    PlayHelper::ReloadAudioSystem();
    PlayHelper::ShowOutgameLoading();
    // The loading screen is already up, so the fade uncovers that and not the emptied play.
    Fade::In(FADE_IN_SECONDS, {this, [this] { isLoadingShown_ = true; }});
}

}  // namespace Program::Presents
