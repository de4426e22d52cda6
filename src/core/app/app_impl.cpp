/*
 * Runs the game's own part of the application. Opening sets up the screen, then mixes the hooks of
 * later layers with sound and view set-up in a fixed order. Each update drives the effects, the
 * music when it is enabled, and the remaining hooks. The static methods share the state of the
 * _Singleton instance, while GetHooks() and Reset() do not touch it. Suspend() records the time
 * that Resume() later compares, and a long absence ends in App::Reset().
 */
#include "core/app/app_impl.h"

#include <utility>

#include "audio/charts/helper.h"
#include "core/app/app.h"
#include "core/app/app_sound.h"
#include "core/app/locale_text.h"
#include "core/present/present.h"
#include "core/scene/event_system.h"
#include "foundation/system/platform_shims.h"
#include "foundation/text/currency_symbol.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/scene/screen.h"
#include "platform/runtime/bytes.h"
#include "toolkit/engine/screen_reducer.h"
#include "toolkit/sprites/sprite_runtime_cache.h"
#include "views/base/view_string.h"
#include "views/overlays/fade.h"
#include "views/overlays/loading_indicator.h"
#include "views/overlays/wait.h"
#include "views/popups/popup.h"
#include "views/timing/view_timer.h"

using namespace Engine;

namespace Program::Model::Service::Implement {

using Core::Present;

namespace {

constexpr int FRAME_RATE = 60;

void SetUpScreen() {
    namespace ScreenReducer = Ext::Quelt3D::ScreenReducer;

    Input::SetMultiTouch(false);
    Screen::SetTargetFrameRate(FRAME_RATE);

    ScreenReducer::InitOnetime();
    ScreenReducer::Resolutions() = {{1136, 640}};
}

/// Allows the orientations that were allowed at start, or none.
void AllowRotation(bool allowed) {
    using enum Device::Orientation;
    // Both conditions must hold, so an orientation that was off at start stays off whatever the
    // caller asks for.
    Device::SetMayRotateTo(Portrait, allowed && App::AutoRotationUp());
    Device::SetMayRotateTo(PortraitUpsideDown, allowed && App::AutoRotationDown());
    Device::SetMayRotateTo(LandscapeLeft, allowed && App::AutoRotationLeft());
    Device::SetMayRotateTo(LandscapeRight, allowed && App::AutoRotationRight());
}

void UpdateAutoRotation() {
    AllowRotation(AndroidRotationLockUtil::AllowAutorotation());
}

void LoadCurrencies() {
    // A filled table is kept, so opening the service again does not parse the file twice. A
    // missing file leaves the table as it is.
    if (Ext::CurrencySymbol::Count() > 0) return;
    if (const auto csv = Resources::LoadText("Data/Currency")) Ext::CurrencySymbol::Update(AsBytes(*csv));
}

void InstallViewClocksAndTexts() {
    View::ViewTimer::SetOnGetTimeMsStrict([] { return static_cast<int64_t>(Brevant::Helper::GetMilliseconds()); });
    // The hook is looked up on each call, so the clock follows whichever hook is set at that
    // moment.
    View::ViewTimer::SetOnGetTimeMsNetwork([] { return AppImpl::GetHooks().netTimeMs(); });

    View::ViewString<int64_t>::SetProvider([](int64_t key, const auto& fallback) {
        return Core::LocaleText::Get(AppImpl::ToLocaleCode(key), std::string(fallback));
    });
}

/// A busy screen swallows the back key, and a popup takes it before the present.
Present::BackPreProcessResult OfferBackToOverlays() {
    using View::Pop::Popup;

    // Tested before the popup, so that a popup under a busy overlay cannot react to the key.
    if (View::Wait::IsActive() || View::LoadingIndicator::IsActive()) return Present::BackPreProcessResult::CancelBack;
    // Both tests are needed: the focused popup is dereferenced below, so it must not be null.
    if (!Popup::IsShownPop() || !Popup::Focused()) return Present::BackPreProcessResult::None;

    Popup::Focused()->OnBack();
    return Present::BackPreProcessResult::GoToPostProcess;
}

}  // namespace

class AppImpl::_Singleton : public ISingleton {
public:
    bool updateBgm = true;
    double suspendedTime = 0;  ///< Real seconds since start-up.
    // Set by Suspend() and cleared by the next Resume(), so a resume without a suspend before it
    // never restarts.
    bool readyForCheckAutoReset = false;
    // Remembered so that Resume() knows whether to apply the device's rotation lock again.
    bool enableAutoRotate = true;
    float backgroundTimeThresholds = 60;
    bool enableAutoReset = true;
    Action onAutoReset;
    Ref<EventSystem> eventSystem;

    void OpenSingleton() override {
        const Hooks& hooks = GetHooks();

        // The hooks run in the order of their declaration. View texts are connected once the
        // locale is open, and sound opens after the CDN cache's mode is set.
        SetUpScreen();
        EnableAutoRotation();
        LoadCurrencies();
        hooks.loadLocaleSheet();
        hooks.openLocale();
        InstallViewClocksAndTexts();
        hooks.loadContentSheets();
        hooks.openConfig();
        hooks.forceBuiltInFiles();
        AppSound::Open();
        hooks.bindTopBarToShop();
        Present::SetBackPreProcess(&OfferBackToOverlays);
    }

    /// The locale and the configuration stay open: they close with the other content services.
    void CloseSingleton() override {
        AppSound::Close();
        // Takes back the provider that InstallViewClocksAndTexts() set.
        View::ViewString<int64_t>::SetProvider(nullptr);
        Ext::Quelt3D::UI::SpriteRuntimeCache::Clear();
    }
};

Shared<Core::ISingleton> AppImpl::NewSingleton() {
    return MakeShared<_Singleton>();
}

AppImpl::Hooks& AppImpl::GetHooks() {
    // Created on the first call and independent of the service instance, so later layers can fill
    // it before the service opens, and it survives a close.
    static Hooks hooks;
    return hooks;
}

void AppImpl::Update() {
    const Hooks& hooks = GetHooks();
    RequireOpen();

    AppSound::UpdateEffects();
    // The switch stops the music player and its manager together; the engine and the effects are
    // updated either way.
    if (UpdateBgm()) {
        AppSound::UpdateMusic();
        hooks.updateBgmManager();
    }
    hooks.updateTicketCharger();
    hooks.updateSubscription();
}

void AppImpl::Suspend() {
    _Singleton& impl = Singleton();
    AppSound::Pause();

    if (impl.enableAutoReset) {
        impl.readyForCheckAutoReset = true;
        impl.suspendedTime = Time::PreciseRealNow();
    }
}

void AppImpl::Resume() {
    // The callback and App::Reset() below are outside code that may close the service, and the
    // instance is read again after them, so it is held for the whole method.
    const auto impl = HoldSingleton();
    AppSound::Resume();

    // Cleared even when no restart follows, so one suspend is judged once.
    const bool ready = std::exchange(impl->readyForCheckAutoReset, false);
    const auto awaySeconds = static_cast<float>(Time::PreciseRealNow() - impl->suspendedTime);
    // The comparison is strict. With the threshold at 60, a suspend at second 100 and a resume at
    // 160 gives 60 and no restart; a resume at 161.5 gives 61.5 and restarts.
    if (ready && impl->enableAutoReset && awaySeconds > impl->backgroundTimeThresholds) {
        impl->onAutoReset();
        App::Reset();
    }

    // The user may have changed the rotation lock while the application was in the background.
    if (impl->enableAutoRotate) UpdateAutoRotation();
}

void AppImpl::Reset() {
    View::Fade::Out(Color{0, 0, 0, 1}, 0, nullptr);
}

bool AppImpl::UpdateBgm() {
    return Singleton().updateBgm;
}

void AppImpl::SetUpdateBgm(bool update) {
    Singleton().updateBgm = update;
}

float AppImpl::BackgroundTimeThresholds() {
    return Singleton().backgroundTimeThresholds;
}

void AppImpl::SetBackgroundTimeThresholds(float seconds) {
    Singleton().backgroundTimeThresholds = seconds;
}

bool AppImpl::EnableAutoReset() {
    return Singleton().enableAutoReset;
}

void AppImpl::SetEnableAutoReset(bool enabled) {
    Singleton().enableAutoReset = enabled;
}

Action AppImpl::OnAutoReset() {
    return Singleton().onAutoReset;
}

void AppImpl::SetOnAutoReset(Action action) {
    Singleton().onAutoReset = std::move(action);
}

void AppImpl::SetEventSystem(Ref<EventSystem> eventSystem) {
    Singleton().eventSystem = std::move(eventSystem);
}

bool AppImpl::EnableInput() {
    const Ref<EventSystem>& eventSystem = Singleton().eventSystem;
    return eventSystem && eventSystem->IsEnabled();
}

void AppImpl::SetEnableInput(bool enabled) {
    // Without an event system the request is dropped, not remembered for one that is set later.
    if (const Ref<EventSystem> eventSystem = Singleton().eventSystem) eventSystem->SetEnabled(enabled);
}

void AppImpl::EnableAutoRotation() {
    Singleton().enableAutoRotate = true;
    UpdateAutoRotation();
}

void AppImpl::DisableAutoRotation() {
    // Cleared as well as applied, or the next Resume() would allow rotation again.
    Singleton().enableAutoRotate = false;
    AllowRotation(false);
}

}  // namespace Program::Model::Service::Implement
