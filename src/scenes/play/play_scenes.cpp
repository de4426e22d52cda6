/*
 * Assembles the playing scenes and registers their builders by name. "Ingame" and "SyncIngame"
 * have the same two layers: a Play node with the field and its heads-up display, and a Dialogs
 * node with the screens that interrupt it. BuildPlay makes the first layer for both, and
 * AddOptimizers is put on the second. The builders connect the parts by assigning them to the
 * view's fields, working from the outside in, since later lines reach through earlier ones.
 */
#include "scenes/play/play_scenes.h"

#include "platform/engine/scene/scenes.h"
#include "play/hud/game_ui.h"
#include "play/player/game_player.h"
#include "play/views/game_intro.h"
#include "play/views/gameover_view.h"
#include "play/views/ingame_view.h"
#include "play/views/pause_menu_view.h"
#include "play/views/play_view.h"
#include "play/views/sync_ingame_view.h"
#include "scenes/kit/kit.h"
#include "scenes/play/calibration.h"
#include "scenes/play/hud/hud.h"
#include "scenes/play/play_field.h"
#include "scenes/play/play_overlays.h"
#include "screens/calibration/retry_view.h"
#include "screens/calibration/synced_play_view.h"
#include "toolkit/components/active_optimizer.h"
#include "toolkit/graphics/cull_graph_optimizer.h"

namespace Program {

using namespace View::Content;

using Engine::Builder;

namespace {

/// The play field under its heads-up display.
Ingame::Play::GamePlayer& BuildPlay(Builder node) {
    // The field fills the whole node, while only the display is kept inside the safe area. The
    // player must be given its `ui` here, because the callers take just the player.
    Ingame::Play::GamePlayer& player = BuildPlayField(node.Child("Field").Fill());
    player.ui = BuildHud(Kit::SafeArea(node).Child("Hud").Fill());
    return player;
}

/// The optimizers prepare only the `dialogs`. Switching the field back to its defaults would undo what opening the
/// play has shown.
template <class RootView>
void AddOptimizers(RootView& view, Builder dialogs) {
    view.activeOptimizer = dialogs.Add<Ext::Quelt3D::ActiveOptimizer>();
    view.cullGraphOptimizer = dialogs.Add<Ext::Quelt3D::UI::CullGraphOptimizer>();
}

void BuildIngame(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("Ingame");
    auto& view = root.Add<IngameView>();
    Kit::ScreenRoot(root, view);

    const Builder play = root.Child("Play").Fill();
    view.playView = play.Add<Ingame::PlayView>();
    view.playView->gamePlayer = BuildPlay(play);
    // The intro belongs to the player and lies under Play, out of reach of the optimizers on
    // Dialogs. The line goes through `playView` and `gamePlayer`, so both have to be assigned
    // before it.
    view.playView->gamePlayer->intro = BuildIntro(play.Child("Intro").Fill());

    const Builder dialogs = root.Child("Dialogs").Fill();
    view.pauseMenuView = BuildPauseMenu(dialogs.Child("PauseMenu").Fill());
    view.gameoverView = BuildGameover(dialogs.Child("Gameover").Fill());
    AddOptimizers(view, dialogs);
}

void BuildSyncIngame(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("SyncIngame");
    auto& view = root.Add<SyncIngameView>();
    Kit::ScreenRoot(root, view);

    const Builder play = root.Child("Play").Fill();
    view.syncedView = play.Add<Sync::SyncedPlayView>();
    view.syncedView->gamePlayer = BuildPlay(play);

    const Builder dialogs = root.Child("Dialogs").Fill();
    // The retry question is the one dialog here; this scene gets no intro, pause menu or game over
    // screen.
    view.retryView = BuildRetry(dialogs.Child("Retry").Fill());
    AddOptimizers(view, dialogs);
}

}  // namespace

void RegisterPlayScenes() {
    Engine::Scenes::Register("Ingame", &BuildIngame);
    Engine::Scenes::Register("SyncSetting", &BuildSyncSetting);
    Engine::Scenes::Register("SyncIngame", &BuildSyncIngame);
}

}  // namespace Program
