/*
 * Runs the result screen from its opening to the start of its way out. OnOpen fills the view from
 * Game's stage result, binds the view's events and enters Ready; the end of the fade-in then
 * enters Result. The view's Next event leads to the mission page in a tour play, and straight to
 * the out sequence in the other modes. OnClose hands a fanfare that may still be sounding to a
 * separate task, so that it can fade after the screen has gone.
 */
#include "flow/result/result.h"

#include "account/pictures/cdn_loader.h"
#include "audio/players/sound_fx.h"
#include "content/composers/composer.h"
#include "content/game/game_result.h"
#include "content/music/bgm_manager.h"
#include "content/stage/stage.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/app/app_sound.h"
#include "flow/result/result_pages.h"
#include "platform/engine/scene/time.h"
#include "screens/top_bar/top_view.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/background/background_animate_image.h"
#include "views/overlays/fade.h"

namespace Program::Presents {

using namespace Model::Service::Content;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using Model::Service::Implement::Analyst;
using Model::Service::Implement::AppSound::BUILT_IN_SOUNDS;
using View::BackgroundAnimateImage;
using View::Content::ResultView;
using Vrin::VrinAudio;

namespace {

constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float FANFARE_FADE_SECONDS = 1;

Analyst::ViewedContentType ViewedContentOf(GameModeType mode) {
    switch (mode) {
        case GameModeType::LeaguePlay: return Analyst::ViewedContentType::LeaguePlayResult;
        case GameModeType::TourPlay: return Analyst::ViewedContentType::TourPlayResult;
        default: return Analyst::ViewedContentType::CollectionPlayResult;
    }
}

/// `audio` is a stream, and so its own play.
Engine::Routine FadeOutAndCloseAudio(Shared<CancellableSignal> signal, float seconds, Shared<VrinAudio> audio) {
    // The volume falls in a straight line: with `seconds` at 1 and 0.25 elapsed it is set to 0.75.
    // Once `elapsed` reaches `seconds` the loop ends and the audio is closed.
    for (float elapsed = 0; elapsed < seconds; elapsed += Engine::Time::Delta()) {
        // The fanfare can end by itself before the fade does. The handle then no longer stands for
        // this play, so its volume is left alone and only the close remains.
        if (!VrinAudio::IsValidPlay(audio->Handle(), audio->UniqueKey())) break;

        VrinAudio::SetVolume(audio->Handle(), 1 - elapsed / seconds);
        co_yield Engine::NextFrame{};
        // Checked right after the yield, because the signal can change while the routine is
        // suspended. A cancelled routine ends without reaching the close below.
        if (CancellableSignal::IsCancelled(signal)) co_return;
    }
    audio->Close();
}

void UnloadComposers(const Stage& stage) {
    for (int step = 0; step < stage.StepCount(); ++step) {
        if (const auto composer = stage.GetMusic(step)->GetComposer())
            CdnLoader::UnloadSpecificComposer(composer->Code());
    }
}

}  // namespace

void Result::OnOpen(const Engine::Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    Ext::Quelt3D::SleepTimeoutWrapper::SetSystemSetting();
    SetIsEnableBackButton(true);
    Program::View::Common::TopView::Show(false);
    BackgroundAnimateImage::Play(true);
    BackgroundAnimateImage::SetAnimate(true);

    const Shared<Game::Result> result = Game::StageResult();
    BgmManager::Play(result->stage->GetMusic(0)->UnsafeRawAccess(), true, false);
    // The order must match the Sfx enum (Star 0, NewRecord 1, Score 2), as the clips are later
    // played by those values.
    for (const char* name : {"star.a", "newrec.a", "score.a"}) audios_.Add(BUILT_IN_SOUNDS, name);

    const Shared<Game::PrevResult> previous = Game::StagePrevResult();
    isNewGame_ = result->newGame;
    // A missing previous result counts as 0 points, and an equal score is no record: 5000 after
    // 5000 leaves this false.
    isNewRec_ = !isNewGame_ && (previous ? previous->totalScore : 0) < result->TotalScore();
    View()->Result()->SetNewRecord(isNewRec_);
    Helper::FillResultPages(*View(), *result);

    BindViewEvents();
    Analyst::ViewedContent(ViewedContentOf(Game::Mode()));
    SetStateReady();
}

void Result::OnClose(Core::PresentType nextPresent) {
    // The flag is static and outlives this instance, so it has to be cleared by hand.
    loadDone_ = false;
    audios_.Close(true);
    if (clearedSfxHandle_) {
        // The handle is moved into the routine, which then owns the audio for the length of the
        // fade and closes it.
        Ext::Quelt3D::CoroutineTaskManager::AddTask(FadeOutAndCloseAudio(
            Model::Service::App::CreateGenerationSignal(), FANFARE_FADE_SECONDS, std::move(clearedSfxHandle_)));
    }

    // The in-game screen has left them loaded for this one.
    if (nextPresent) UnloadComposers(*Game::GetStage());
    ContentsPresent::OnClose(nextPresent);
}

void Result::BindViewEvents() {
    using Event = ResultView::Event;

    // Adapts handlers that need neither of the event's arguments.
    const auto bind = [this](Event event, auto handler) {
        View()->BindEvent(event, {this, [handler](int, const Engine::Value&) { handler(); }});
    };
    bind(Event::PlayStarUnit, [this] { starPlay_.Start(audios_, Star); });
    bind(Event::PlayScore, [this] { scorePlay_.Start(audios_, Score); });
    bind(Event::PlayNewRecord, [this] { audios_.Play(NewRecord); });
    bind(Event::Skip, [this] {
        starPlay_.Stop();
        scorePlay_.Stop();
        View()->SkipResultAnim();
    });
    bind(Event::Next, [this] { Game::Mode() == GameModeType::TourPlay ? SetStateMission() : SetStateOut(); });
}

void Result::SetStateReady() {
    SetState(State::Ready);
    View()->SetState(ResultView::State::Result);
    loadDone_ = true;
    Program::View::Fade::In(FADE_IN_SECONDS, {this, &Result::SetStateResult});
}

void Result::SetStateResult() {
    // In modes other than the tour, Next can already have started the out sequence during the
    // fade-in. The state is then Out, and the late fade callback must not bring the result back.
    if (!IsCurrentState(State::Ready)) return;
    SetState(State::Result);

    clearedSfxHandle_ = Vrin::Wrapper::SoundFx::Optimize(BUILT_IN_SOUNDS, "cleared.a", true);
    if (clearedSfxHandle_) clearedSfxHandle_->Play();

    View()->SetPlay(true);
    View()->Result()->Play();
}

void Result::SetStateMission() {
    // The first Next of a tour play moves from Result to Mission, and the second one leaves.
    // During Ready, or once Out has begun, the call does nothing.
    if (IsCurrentState(State::Mission)) return SetStateOut();
    if (!IsCurrentState(State::Result)) return;

    SetState(State::Mission);
    View()->SetState(ResultView::State::Mission);
    if (Game::StageResult()->isCleared) audios_.Play(NewRecord);
}

}  // namespace Program::Presents
