/*
 * Runs both ends of the title: from opening through the server check and the content download to
 * signing in, and from the accepted terms to the lobby. Each step is a state whose setter calls
 * SetState first and then starts the task or request that picks the next setter. UpdateLoading
 * leaves for SetStateAutoLogin, and control returns at SetStateLoadSubscription. The two ends
 * share preloadMainScene_, which is loaded but held inactive during Loading until SetStateNext
 * hands it to OpenNextPresent.
 */
#include "flow/title/title.h"

#include "content/music/bgm_manager.h"
#include "content/settings/locale.h"
#include "content/tour/tour.h"
#include "controllers/my_info/nickname_popups.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/app/app_impl.h"
#include "core/errors/except_handler.h"
#include "core/versions/versions.h"
#include "flow/lobby/lobby.h"
#include "flow/title/start_notices.h"
#include "net/contents/asset.h"
#include "net/status/net_stat.h"
#include "platform/engine/scene/scenes.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "views/background/background_animate_image.h"
#include "views/overlays/fade.h"
#include "views/overlays/loading_indicator.h"
#include "views/popups/view_helper.h"

namespace Program::Presents {

using namespace Model::Service;
using Content::Tour;
using Engine::SceneLoad;
using Implement::Analyst;
using Implement::AppImpl;
using Implement::ExceptHandler;
using View::BackgroundAnimateImage;
using View::LoadingIndicator;

namespace {

// The shares add up to 1, so the bar is full only when both parts are. With the content half done
// and no scene begun, it stands at 0.5 * 0.9 = 0.45.
constexpr float CONTENT_SHARE = 0.9f;
constexpr float LOBBY_SHARE = 0.1f;

/// Empty when the manifest has nothing usable to say.
std::string MaintenanceText(const NetStat::Manifest& manifest) {
    const auto notice = manifest.IsValid() ? manifest.GetMaintenance() : nullptr;
    if (!notice || notice->localeId == Content::LocaleCode::UNDEFINED) return {};

    std::string text = Content::Locale::Get(notice->localeId);
    if (text.empty() || notice->args.empty()) return text;

    // The text comes from the locale and its arguments from the manifest, so the two may not
    // match. A format error costs the text alone: the log keeps the details, and the maintenance
    // popup still opens with an empty text.
    try {
        return Engine::FormatList(text, std::vector<Engine::FormatArgument>(notice->args.begin(), notice->args.end()));
    } catch (const std::exception& error) {
        Engine::Log::Warning(
            Engine::Format("TITLE:BAD_MAINTENANCE_LOCALE_FORMAT:{0}, PARAM_COUNT:{1}, RAW_DATA:{2},\nEXCEPT:{3}", text,
                           notice->args.size(), notice->rawData, error));
        return {};
    }
}

void IndicateNetworkCheck() {
    if (!NetStat::IsDone()) LoadingIndicator::On(&NetStat::IsDone);
}

}  // namespace

void Title::ShowBackground() {
    BackgroundAnimateImage::Play(true);
    BackgroundAnimateImage::SetBackground(BackgroundAnimateImage::Background::Basic);
    BackgroundAnimateImage::SetAnimate(true);
}

// A scene that may not activate stops at HELD_PROGRESS, so dividing by it turns that point into 1.
// Before the scene is asked for, its part counts as 0.
float Title::GetProgress() const {
    const float lobby = preloadMainScene_ ? preloadMainScene_->Progress() / SceneLoad::HELD_PROGRESS : 0;
    return Asset::Progress() * CONTENT_SHARE + lobby * LOBBY_SHARE;
}

void Title::OnOpen(const Engine::Value& openArg) {
    ContentsPresent::OnOpen(openArg);

    Ext::Quelt3D::SleepTimeoutWrapper::SetNeverSleep();
    SetIsEnableBackButton(false);
    ShowBackground();
    Content::BgmManager::PlayRandom(/*solo=*/false, /*isPreview=*/false);
    View()->SetProgress(0);
    View()->SetVersion(Core::Versions::Version());
    Analyst::ViewedContent(Analyst::ViewedContentType::Title);
    SetStateWait();
}

void Title::OnClose(Core::PresentType nextPresent) {
    Helper::NicknamePopups::CloseNicknamePopups();
    ContentsPresent::OnClose(nextPresent);
}

// Entered again after the answer to a notice, so the notices come one at a time, and the network
// check is waited for once none is left.
void Title::SetStateWait() {
    SetState(State::Wait);
    if (TellStartNotice()) return;

    if (View::Fade::IsActive())
        View::Fade::In(View::Common::ViewHelper::NextSceneFI, {this, [] { IndicateNetworkCheck(); }});
    IndicateNetworkCheck();
    AddStateTask([this] {
        if (NetStat::IsDone()) SetStateCheckStatus();
    });
}

bool Title::TellStartNotice() {
    const auto notice = StartNotices::Take();
    if (!notice) return false;

    // SetStateWait returns early after a notice and skips its own fade-in, so the screen is
    // uncovered here.
    if (View::Fade::IsActive()) View::Fade::In(View::Common::ViewHelper::NextSceneFI, {});
    const std::vector<Engine::FormatArgument> arguments(notice->arguments.begin(), notice->arguments.end());
    const std::string message = Engine::FormatList(Content::Locale::Get(notice->messageId), arguments);

    // Copies quits, since the notice is a local that is gone by the time the player answers.
    const auto onAnswer = [this, quits = notice->quits](const Engine::Shared<View::Pop::Popup::Result>&) {
        quits ? App::Quit() : SetStateWait();
    };
    ExceptHandler::CustomExcept(Content::Locale::Get(notice->titleId), message, Content::Locale::Get(notice->buttonId),
                                "", "", {this, onAnswer});
    return true;
}

void Title::SetStateCheckStatus() {
    SetState(State::CheckStatus);
    View()->SetMainViewVisible(true);

    // Start must come before the wait. Otherwise IsDone would still be true from the finished
    // check, and the same timeout would be reported at once.
    const auto checkAgain = [this] {
        NetStat::Start();
        SetStateWait();
    };
    switch (const auto state = NetStat::GetApiServerInfo().GetState()) {
        using enum NetStat::ApiServer::State;
        case Online: SetStateLoading(); break;
        case Maintenance: ExceptHandler::MaintenanceExcept(MaintenanceText(NetStat::GetManifest())); break;
        case TimeOut: ExceptHandler::TimeoutExcept("MAN:Timeout", {this, checkAgain}); break;
        case Updated: ExceptHandler::ClientUpdatedExcept(); break;
        case Failed:
            ExceptHandler::NetworkExceptWithCritical(ExceptHandler::Cause::Unreachable, Engine::ToText(state));
            break;
        default: ExceptHandler::NetworkExceptWithCritical(Engine::ToText(state));
    }
}

void Title::SetStateLoading() {
    SetState(State::Loading);

    Asset::Start(/*autoDownload=*/true);
    AppImpl::SetEnableAutoReset(false);
    View()->SetMainViewVisible(true);
    View()->SetProgress(0);
    View()->SetLoading(true);
    // Tied to the end of the state, so that automatic reset comes back whichever way Loading is
    // left, failure included.
    AddStateCloseEvent([] { AppImpl::SetEnableAutoReset(true); });
    AddStateTask({this, &Title::UpdateLoading});
}

// Runs repeatedly during Loading and passes its gates in order: content done, scene loaded up to
// the hold, Facebook ready. A failed download is looked for first, since it would never become
// Done by waiting.
void Title::UpdateLoading() {
    View()->SetProgress(GetProgress());
    if (Asset::GetState() == Asset::State::Except) return SetStateLoadingExcept();
    if (Asset::GetState() != Asset::State::Done) return;

    // Kept in a member, so another pass through Loading, as after a failed guest sign-up, reuses
    // the scene instead of adding a second one.
    if (!preloadMainScene_) {
        preloadMainScene_ = Engine::Scenes::Load(Core::PresentType::Of<Lobby>().Name(), Engine::SceneMode::Additive);
        preloadMainScene_->SetActivationAllowed(false);
    }
    if (preloadMainScene_->Progress() < SceneLoad::HELD_PROGRESS) return;

    if (fbInitDone_) return SetStateAutoLogin();
    if (!LoadingIndicator::IsActive()) LoadingIndicator::On([] { return fbInitDone_; });
}

void Title::SetStateLoadingExcept() {
    SetState(State::LoadingExcept);

    if (Asset::GetUpdatedException()) {
        ExceptHandler::ClientUpdatedExcept();
    } else if (Asset::IsDiskFull()) {
        ExceptHandler::NetworkExcept(ExceptHandler::Cause::DownloadDiskFull, Asset::GetErrorLog(),
                                     Again(&Title::SetStateLoading));
    } else {
        ExceptHandler::DownloadExcept(Asset::GetErrorLog(), Again(&Title::SetStateLoading));
    }
}

void Title::SetStateLoadSubscription() {
    SetState(State::LoadSubscription);

    Account::GetSubscription(WithIndicator(this, [this](Account::GetSubscriptionResult result) {
        if (result == Account::GetSubscriptionResult::Ok) return SetStateCheckTourStatus();
        ExceptHandler::NetworkExcept(Engine::ToText(result), Again(&Title::SetStateLoadSubscription));
    }));
}

void Title::SetStateCheckTourStatus() {
    SetState(State::CheckTourStatus);

    Tour::Update(WithIndicator(this, [this](Tour::UpdateResult result) {
        if (result != Tour::UpdateResult::Except) return SetStateNext();
        ExceptHandler::NetworkExcept(Engine::ToText(result), Again(&Title::SetStateCheckTourStatus));
    }));
}

void Title::SetStateNext() {
    SetState(State::Next);

    // BeginBusy runs as the lambda is built, before Done is called, and its result travels on to
    // OpenNextPresent. That covers the time until the view calls back.
    const auto openLobby = [this, opened = Helper::BeginBusy()] {
        OpenNextPresent(Core::PresentType::Of<Lobby>(), preloadMainScene_, Lobby::OpenOption{.showPopupNews = true},
                        opened);
    };
    View()->Done({this, openLobby});
}

}  // namespace Program::Presents
