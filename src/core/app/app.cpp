/*
 * Opens, drives and closes the application's services as one singleton. OpenSingleton starts them
 * in a fixed order and CloseSingleton ends them almost in reverse; in between, Update and
 * LateUpdate run each frame, and Suspend and Resume pass on changes of the application's state.
 * Reset sets isResetting, which halts all four of these until a new singleton takes over. Services
 * that this code does not name directly are reached through AppHooks, which must be filled in
 * before opening.
 */
#include "core/app/app.h"

#include <algorithm>
#include <vector>

#include "core/ads/ads.h"
#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "core/app/cdn_server_check.h"
#include "core/app/restart.h"
#include "core/cipher/cipher.h"
#include "core/observer/observer.h"
#include "core/present/present.h"
#include "core/storage/app_storage.h"
#include "core/versions/versions.h"
#include "foundation/system/platform_shims.h"
#include "native/zarn/zarn.h"
#include "platform/engine/scene/resources.h"
#include "platform/runtime/log.h"
#include "platform/runtime/ordered_map.h"
#include "platform/services/device.h"
#include "toolkit/engine/object_helpers.h"
#include "toolkit/layout/responsive.h"
#include "views/base/base_view.h"
#include "views/base/view_async.h"

using namespace Engine;

namespace Program::Model::Service {

using namespace Core;
using Implement::Ads;
using Implement::AppImpl;

namespace {

constexpr int DOWNLOADER_TASKS = 4;

constexpr FileCacheSettings FILE_CACHE{
    .memoryCapacity = 64 * 1024 * 1024,
    .capacity = 1024,
    .onValidChecker = &CdnServerCheck::AcceptsResponse,
};

constexpr DownloaderSettings DOWNLOADER{
    .sslLevel = 0,
    .maxConnection = 1,
    .bufferCount = 128,
    .timeoutConnMs = 30000,
    .timeoutCheckTime = 30,
    .timeoutBytePerSec = 10240,
    .onCheckHeader = &CdnServerCheck::AcceptsHeaderText,
};

// The device is asked while the object is being built, so the four values are one snapshot.
struct AllowedRotations {
    bool up = Device::MayRotateTo(Device::Orientation::Portrait);
    bool down = Device::MayRotateTo(Device::Orientation::PortraitUpsideDown);
    bool left = Device::MayRotateTo(Device::Orientation::LandscapeLeft);
    bool right = Device::MayRotateTo(Device::Orientation::LandscapeRight);
};

// Built at the first call and never again. The AutoRotation functions therefore keep answering
// with the first values, even after the singleton has been closed and reopened.
const AllowedRotations& RotationsAtStart() {
    static const AllowedRotations rotations;
    return rotations;
}

}  // namespace

class App::_Singleton : public ISingleton {
public:
    bool isResetting = false;
    OrderedMap<std::string, Action> extraCloseEvents;
    bool updateNetwork = true;
    std::vector<SuspendListener> suspendListeners;

    void OpenSingleton() override;
    void CloseSingleton() override;

    void TellSuspendListeners(bool suspended) const {
        // Loops over a copy, so a listener may register or remove listeners while it runs. Such a
        // change takes effect from the next round: one removed midway is still called in this one.
        for (const SuspendListener& listener : std::vector(suspendListeners)) listener(suspended);
    }
};

void App::_Singleton::OpenSingleton() {
    const AppHooks& hooks = AppHooks::Get();
    // The result is not needed here; the call fixes the snapshot before any service is opened.
    RotationsAtStart();

    Cipher::Open();
    Observer::Open();
    Versions::Open();
    AppStorage::Open();
    hooks.netStat.open();
    Ads::Open();
    hooks.asset.open();
    Present::Open();
    hooks.deepLink.open();
    QueltNativeWin::Setup();
    if (UseImpl) AppImpl::Open();

    hooks.cdn.configureFileCache(FILE_CACHE);
    zarn_open(DOWNLOADER_TASKS, 0, 0);
    hooks.cdn.openMultiplexer(DOWNLOADER);

    // Each opening makes a new signal, so one from an earlier opening is not used again.
    View::ViewAsync::ResetSignal(CreateGenerationSignal());
}

void App::_Singleton::CloseSingleton() {
    const AppHooks& hooks = AppHooks::Get();

    // These actions run first, while the services are still open for them to use. The map is
    // emptied beforehand, so an action may add or remove entries without disturbing the loop, but
    // one added now is not run by it.
    const auto closeEvents = extraCloseEvents;
    extraCloseEvents.clear();
    for (const auto& [key, action] : closeEvents) Log::Guard(action);

    View::ViewAsync::ResetSignal(nullptr);

    // The file cache was set up before the downloader and the multiplexer, and is ended after
    // both.
    hooks.cdn.clearManagedLoads();
    zarn_close();
    hooks.cdn.closeMultiplexer();
    hooks.cdn.terminateFileCache();

    // The cipher stays open.
    hooks.deepLink.close();
    Present::Close();
    hooks.asset.close();
    Ads::Close();
    hooks.netStat.close();
    // The one service out of reverse order: it is opened after the others but closed before
    // AppStorage, Versions and Observer.
    if (UseImpl) AppImpl::Close();
    AppStorage::Close();
    Versions::Close();
    Observer::Close();

    // Comes last, because resources held by a service count as unused only once that service has
    // let go of them.
    Resources::ReleaseUnused();
}

AppHooks& AppHooks::Get() {
    static AppHooks hooks;
    return hooks;
}

Shared<ISingleton> App::NewSingleton() {
    return MakeShared<_Singleton>();
}

bool App::AutoRotationUp() {
    return RotationsAtStart().up;
}

bool App::AutoRotationDown() {
    return RotationsAtStart().down;
}

bool App::AutoRotationLeft() {
    return RotationsAtStart().left;
}

bool App::AutoRotationRight() {
    return RotationsAtStart().right;
}

// A key holds one action; adding under the same key replaces the earlier one.
void App::AddExtraCloseEvent(const std::string& key, Action action) {
    Singleton().extraCloseEvents.insert_or_assign(key, std::move(action));
}

// Gives an empty action for an unknown key, so test the result before calling it.
Action App::GetExtraCloseEvent(const std::string& key) {
    const Action* action = FindValue(Singleton().extraCloseEvents, key);
    return action ? *action : nullptr;
}

bool App::RemoveExtraCloseEvent(const std::string& key) {
    return Singleton().extraCloseEvents.erase(key) > 0;
}

bool App::UpdateNetwork() {
    return Singleton().updateNetwork;
}

void App::SetUpdateNetwork(bool update) {
    Singleton().updateNetwork = update;
}

// Works on one held singleton for the whole frame, so both flags are read from the same object
// whatever a step does to the application.
void App::Update() {
    const auto app = HoldSingleton();
    if (app->isResetting) return;

    if (UseImpl) AppImpl::Update();
    // Switching this off pauses adverts, network state, file cache and social network together;
    // AppImpl and Present keep running.
    if (app->updateNetwork) {
        const AppHooks& hooks = AppHooks::Get();
        Ads::Update();
        hooks.netStat.update();
        hooks.cdn.updateFileCache();
        hooks.updateSocialNetwork();
    }
    Present::UpdatePresent();
}

void App::LateUpdate() {
    if (Singleton().isResetting) return;

    View::BaseView::UpdateViews();
    Ext::Quelt3D::UI::Responsive::UpdateViews();
}

// Duplicates are kept: a listener registered twice is called twice and has to be removed twice.
void App::RegistSuspendListener(SuspendListener listener) {
    Singleton().suspendListeners.push_back(std::move(listener));
}

// Removes the first equal listener and returns false if there is none.
bool App::UnregistSuspendListener(const SuspendListener& listener) {
    auto& listeners = Singleton().suspendListeners;
    const auto found = std::ranges::find(listeners, listener);
    if (found == listeners.end()) return false;

    listeners.erase(found);
    return true;
}

void App::ClearSuspendListeners() {
    Singleton().suspendListeners.clear();
}

// AppImpl and the network state learn of it before the listeners do, and Present comes last.
// Resume keeps this same order and does not reverse it.
void App::Suspend() {
    const auto app = HoldSingleton();
    if (app->isResetting) return;

    if (UseImpl) AppImpl::Suspend();
    AppHooks::Get().netStat.appSuspend();
    app->TellSuspendListeners(true);
    Present::AppSuspend();
}

void App::Resume() {
    const auto app = HoldSingleton();
    if (app->isResetting) return;

    if (UseImpl) AppImpl::Resume();
    AppHooks::Get().netStat.appResume();
    app->TellSuspendListeners(false);
    Present::AppResume();
}

void App::Reset() {
    // A restart's last frames overlap the new application, which must not be halted for a restart that will not come.
    if (Restart::IsRestarting()) return;

    // Nothing sets the flag back to false; only the next singleton starts without it. Update,
    // LateUpdate, Suspend and Resume do nothing until then.
    if (IsOpened()) Singleton().isResetting = true;
    if (AppImpl::IsOpened()) AppImpl::Reset();
    Restart::Open();
}

void App::Quit() {
    // A failure while quitting is only logged, so that it does not reach the caller.
    try {
        Ext::Quelt3D::QueltExtension::Quit();
    } catch (const std::exception& error) {
        Log::Warning(std::string("APPLICATIOON_QUIT_EXCEPTION : ") + error.what());
    }
}

}  // namespace Program::Model::Service
