/*
 * Plays the opening logo as a one-way chain of states. Opening silences the music, reports the
 * visit and enters Waiting, which starts the network check and holds the logo back for a quarter
 * of a second. The view's LogoDone event then ends PlayLogo, and Done fades to black before it
 * opens the title.
 */
#include "flow/title/entry.h"

#include "audio/players/bgm_player.h"
#include "content/music/bgm_manager.h"
#include "core/analytics/analyst.h"
#include "flow/title/title.h"
#include "net/status/net_stat.h"
#include "platform/engine/scene/time.h"
#include "toolkit/engine/cached_value.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "views/background/background_animate_image.h"
#include "views/overlays/fade.h"
#include "views/popups/view_helper.h"

namespace Program::Presents {

using Model::Service::Implement::Analyst;
using View::BackgroundAnimateImage;
using View::Fade;
using View::Content::EntryView;

namespace {

constexpr float SECONDS_BEFORE_LOGO = 0.25f;
constexpr const char* FIRST_LAUNCH_KEY = "fdfgjhkdfg9832";

void ReportEntry() {
    Analyst::ViewedContent(Analyst::ViewedContentType::Entry);

    const Ext::Quelt3D::CachedBoolean hasLaunched(FIRST_LAUNCH_KEY);
    if (hasLaunched) return;

    // The flag is stored so that later starts return above and the first launch is reported once.
    hasLaunched.SetValue(true);
    Analyst::ViewedContent(Analyst::ViewedContentType::FirstLaunch);
}

}  // namespace

void Entry::OnOpen(const Engine::Value& openArg) {
    ContentsPresent::OnOpen(openArg);

    Ext::Quelt3D::SleepTimeoutWrapper::SetNeverSleep();
    BackgroundAnimateImage::Play(false);
    Vrin::Wrapper::BgmPlayer::StopAll(/*force=*/true, 0);
    Model::Service::Content::BgmManager::Reset();
    ReportEntry();
    SetStateWaiting();
}

void Entry::SetStateWaiting() {
    SetState(State::Waiting);

    // A fade left active by an earlier screen would cover the logo.
    if (Fade::IsActive()) Fade::Close();
    Model::Service::NetStat::Start();
    waitStart_ = Engine::Time::Now();
    AddStateTask([this] {
        // The task compares times on each run, so the logo starts on the first run at or after
        // 0.25 seconds.
        if (Engine::Time::Now() - waitStart_ >= SECONDS_BEFORE_LOGO) SetStatePlayLogo();
    });
}

void Entry::SetStatePlayLogo() {
    SetState(State::PlayLogo);

    View()->BindEvent(EntryView::Event::LogoDone, {this, [this](int, const Engine::Value&) { SetStateDone(); }});
    View()->Play();
    // Removes the binding when the state closes, so a repeated LogoDone cannot start a second
    // fade. The view may be gone by then.
    AddStateCloseEvent([view = View()] {
        if (view) view->RemoveEvent(EntryView::Event::LogoDone);
    });
}

void Entry::SetStateDone() {
    SetState(State::Done);

    const auto openTitle = [] {
        Title::ShowBackground();
        OpenNextPresent(Core::PresentType::Of<Title>());
    };
    Fade::Out(Engine::Color::Black(), View::Common::ViewHelper::NextSceneFO, {this, openTitle});
}

}  // namespace Program::Presents
