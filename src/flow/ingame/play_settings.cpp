/*
 * Flips the process-wide switches that separate the menus from a play: background services, input,
 * canvases, music, resolution and rotation. Where the two directions mirror each other, one helper
 * serves both, so a switch added there is also undone. Only the old multi-touch setting is
 * remembered; the services, canvases, music and rotation are turned on again whatever they were
 * before.
 */
#include "flow/ingame/play_settings.h"

#include "account/economy/subscription_updater.h"
#include "account/economy/ticket_charger.h"
#include "account/pictures/common_resources.h"
#include "audio/engine/vrin_audio.h"
#include "audio/players/bgm_player.h"
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "core/app/app.h"
#include "core/app/app_impl.h"
#include "net/status/net_time.h"
#include "platform/engine/input/input.h"
#include "toolkit/engine/screen_reducer.h"
#include "toolkit/layout/managed_canvas.h"
#include "views/overlays/system_canvases.h"

namespace Program::Presents::Helper {

using namespace Model::Service;
using namespace Model::Service::Content;
using Implement::AppImpl;
using View::ForemostGroundSystemCanvas;

namespace ScreenReducer = Ext::Quelt3D::ScreenReducer;

namespace {

bool multiTouchOld = false;

void SwitchBackgroundServices(bool on) {
    App::SetUpdateNetwork(on);
    AppImpl::SetEnableAutoReset(on);
    NetTime::SetEnableAutosync(on);
    TicketCharger::SetEnabled(on);
    SubscriptionUpdater::SetEnabled(on);
}

template <class Canvas>
void ShowCanvas(bool shown) {
    // A canvas that does not exist at the moment is passed over, and nothing is kept for it.
    if (const auto canvas = Canvas::Instance()) canvas->SetVisible(shown);
}

void SwitchOutgameLayout(bool on) {
    AppImpl::SetEnableInput(on);
    ShowCanvas<View::BackgroundSystemCanvas>(on);
    ShowCanvas<View::ForegroundSystemCanvas>(on);
}

void SwitchMusicAndBlur(bool on) {
    AppImpl::SetUpdateBgm(on);
    if (const auto canvas = ForemostGroundSystemCanvas::Instance()) canvas->SetUseBlur(on);
}

void SwitchForemostCanvas(bool on) {
    // Neither FinishLoading nor RestoreOutgame touches the foremost canvas, so whoever switches it
    // off must also switch it on.
    ShowCanvas<ForemostGroundSystemCanvas>(on);
    if (const auto cameras = Ext::Quelt3D::UI::ManagedCanvasManager::Instance()) cameras->SetEnableForemostCamera(on);
}

}  // namespace

void PlaySettings::DisasbleNetworkAndResourcesSettings() {
    SwitchBackgroundServices(false);
    CommonResources::Unload();
}

void PlaySettings::RestoreNetworkAndResourcesSettings(Engine::Action done) {
    // The services are on again before the pictures start to load, and so before done is called.
    SwitchBackgroundServices(true);
    CommonResources::Load(std::move(done));
}

void PlaySettings::DisableOutgameLayoutSettings() {
    SwitchOutgameLayout(false);
    // Saved before it is overwritten. A second call without a restore between would save the
    // play's own true, and the menus would then keep multi-touch.
    multiTouchOld = Engine::Input::MultiTouch();
    Engine::Input::SetMultiTouch(true);
}

void PlaySettings::RestoreOutgameLayoutSettings() {
    SwitchOutgameLayout(true);
    Engine::Input::SetMultiTouch(multiTouchOld);
}

void PlaySettings::DisableSystemSettings() {
    SwitchMusicAndBlur(false);
    UpdateResolution();
}

void PlaySettings::RestoreSystemSettings() {
    SwitchMusicAndBlur(true);
    // The option is read afresh, so it must not turn negative between the reduction and this call,
    // or the resolution stays reduced.
    if (Game::ScreenSizeOption() >= 0) ScreenReducer::Restore();
}

void PlaySettings::DisableAutoRotation() {
    AppImpl::DisableAutoRotation();
}

void PlaySettings::RestoreAutoRotation() {
    AppImpl::EnableAutoRotation();
}

void PlaySettings::DisableForemostCanvas() {
    SwitchForemostCanvas(false);
}

void PlaySettings::RestoreForemostCanvas() {
    SwitchForemostCanvas(true);
}

void PlaySettings::UpdateResolution() {
    // 0 is a real option; a negative one leaves the resolution alone.
    if (Game::ScreenSizeOption() >= 0) ScreenReducer::Apply(Game::ScreenSizeOption());
}

void PlaySettings::ReloadAudioSystem() {
    BgmManager::Stop(/*force=*/false);
    // The players are stopped by force before the reset, so that none is still playing when the
    // engine resets.
    Vrin::Wrapper::BgmPlayer::StopAll(/*force=*/true, 0);
    Vrin::VrinAudio::Reset();
}

}  // namespace Program::Presents::Helper
