#include "support/app/game_driver.h"

#include <limits>

#include "account/profile/information.h"
#include "account/store/iap/managed_store_controller.h"
#include "app/local_game_server.h"
#include "app/wiring/wiring.h"
#include "core/app/restart.h"
#include "flow/lobby/lobby.h"
#include "net/http/http_client.h"
#include "net/sign_in/channel_temp.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/services/phone_store.h"
#include "views/overlays/fade.h"
#include "views/overlays/loading_indicator.h"
#include "views/overlays/wait.h"
#include "views/popups/notice_popup.h"

namespace Testing {

using namespace Program;
using Core::Present;
using Model::Service::Content::Account;
using View::Pop::Popup;

namespace {

bool IsBusy() {
    return !Present::IsOpened() || Present::IsChanging() || Core::Web::HttpClient::Work() || View::Wait::IsActive() ||
           View::Fade::IsActive() || View::LoadingIndicator::IsActive();
}

bool IsLobbyIdle() {
    const auto lobby = Present::IsOpened() ? Present::CurrentPresent().As<Presents::Lobby>() : nullptr;
    return lobby && lobby->IsIdle();
}

/// Throws what the player is being told, if that is a failure.
void RefuseErrorPopup() {
    const auto popup = Popup::Focused().As<View::Pop::NoticePopup>();
    if (!popup || !popup->IsBuildDone() || !popup->GetParam()->foremost) return;

    throw Engine::StateError(Engine::Format("The game says: {0} {1} {2}", popup->TitleString(),
                                            popup->GetMessageString(0), popup->GetMessageString(1)));
}

}  // namespace

GameDriver::GameDriver(TestServer& server) : server_(server) {
    beforeFrame.Add([this](auto) { mixer_.CatchUp(); });
}

GameDriver::~GameDriver() {
    if (isRunning_) Quit();
}

void GameDriver::StartAsNewGuest(const std::string& nickname) {
    Launch();
    WaitForPopup("LoginPopup");
    Tap("LoginPopup/BtnGuest");
    ChooseNickname(nickname);
    Tap("TermsPopup2Btn/BtnOk");
    ReachLobby();
}

void GameDriver::StartAsReturningPlayer(const std::function<void()>& prepare) {
    RememberGuest(server_.CreateGuest());
    if (prepare) prepare();
    Launch();
    SignInAsReturningPlayer();
}

void GameDriver::SignInAsReturningPlayer() {
    const auto isSignedIn = [] {
        RefuseErrorPopup();
        return Account::IsOpened() && Account::IsLoggedIn();
    };
    WaitUntil(isSignedIn, 30s, "the sign-in");
    Account::GetInfo()->SetTutorialCompleted(true);
    Account::GetInfo()->SetLastShownPopupNewsCode(std::numeric_limits<int>::max());
    ReachLobby();
}

void GameDriver::Launch() {
    ComposeGame({
        .serverAddress = server_.Address(),
        .startNotices = RecoveryNotices(server_.GetRecovery()),
        .ownServer = &server_,
    });
    isRunning_ = true;
}

void GameDriver::Quit() {
    isRunning_ = false;
    Engine::World::Quit();
    Engine::Preferences::Save();

    // What the end of the process would take with it.
    Core::ContentsSingletonDisposer::Run();
    Ext::Quelt3D::Iap::ManagedStoreController::Forget();
    Engine::PhoneStore::Replace(nullptr);
    Engine::Preferences::Reload();
}

void GameDriver::Kill() {
    isRunning_ = false;
    Engine::Preferences::Reload();
    Engine::World::Reset();
    Core::ContentsSingletonDisposer::Run();
    Engine::Preferences::Reload();
}

void GameDriver::Relaunch() {
    Quit();
    Launch();
    ReachLobby();
}

void GameDriver::MoveToNewDevice() {
    Engine::Folders::Open(DataFolder() / Engine::Format("device{0}", ++devices_));
    Engine::Preferences::Reload();
}

void GameDriver::RememberGuest(const TestServer::Guest& guest) {
    SNS::Channel_Temp::SignUp(guest.userId, {guest.password});
    Engine::Preferences::SetInt(Account::AUTO_LOGIN_KEY, static_cast<int>(Account::AuthProviderType::Temp));
    // On the disk, as the next start of a player who has played finds them.
    Engine::Preferences::Save();
    Engine::Preferences::Reload();
}

void GameDriver::ChooseNickname(const std::string& nickname) {
    Tap("NamePopup/Input");
    Type(nickname);
    Tap("NamePopup/BtnOk");
    Tap("NameSurePopup/BtnOk");
}

void GameDriver::ReachLobby() {
    const auto hasArrived = [this] {
        RefuseErrorPopup();
        if (IsBusy()) return false;

        DismissNotice();
        return IsLobbyIdle() && !IsBusy();
    };
    WaitUntil(hasArrived, 60s, "the lobby");
}

void GameDriver::DismissNotice() {
    const Engine::Ref<Popup> popup = Popup::Focused();
    if (!popup) return;

    for (const char* button : {"/BtnOk", "/BtnX"}) {
        const std::string path = std::filesystem::path(popup->GetNode().Name()).filename().string() + button;
        if (CanTap(path)) return Driver::Tap(path);
    }
}

Present& GameDriver::WaitForPresent(Core::PresentType present, Duration limit) {
    const auto isOpen = [present] {
        RefuseErrorPopup();
        if (IsBusy() || Present::CurrentPresentType() != present) return false;
        return Present::IsShown() || Popup::OpenCount() > 0;
    };
    WaitUntil(isOpen, limit, present.Name());
    return *Present::CurrentPresent();
}

void GameDriver::WaitForPopup(std::string_view name, Duration limit) {
    const auto isShown = [&] {
        if (IsShown(name)) return true;
        if (Popup::Focused() && Popup::Focused()->GetNode().Name() != name) RefuseErrorPopup();
        return false;
    };
    WaitUntil(isShown, limit, name);
}

void GameDriver::WaitUntilSettled(Duration limit) {
    WaitUntil([] { return !IsBusy(); }, limit, "every request, wait, fade and indicator to end");
}

void GameDriver::WaitForRestart() {
    WaitUntil([before = Restart::Generation()] { return Restart::Generation() > before; }, 10s, "a soft restart");
}

void GameDriver::Tap(std::string_view path) {
    // When the wait runs out, the tap itself says what is in the way.
    constexpr int PATIENCE_FRAMES = 600;
    for (int frame = 0; frame < PATIENCE_FRAMES && !CanTap(path); ++frame) Step();
    Driver::Tap(path);
}

void GameDriver::Shoot(std::string_view name, Duration settle) {
    Run(settle);
    Screenshot(name);
}

}  // namespace Testing
