#pragma once

#include "flow/ingame/play_helper.h"

namespace Ext::Quelt3D {
class ActiveOptimizer;
namespace UI {
class CullGraphOptimizer;
}
}  // namespace Ext::Quelt3D

namespace Program::Core {
class Present;
}

/// The stretches of the way into a play, and out of it, that are the same for every kind of play.
namespace Program::Presents::Helper::PlayPhases {

using Loading = Engine::Delegate<Engine::Routine(PlayHelper::Signal)>;

/// Uncovers the screen if need be, and then runs the current present's loading. That is dropped at whatever wait it
/// is in, nested routines included, when the present closes; so it need not check its owner. It may wait only for the
/// next frame or for a routine. What it throws is shown as an error, which restarts the game.
void StartLoading(Loading loading);

/// Tells the player that the play cannot be loaded. The answer restarts the game.
void ReportFailure();

/// Switches the network off and starts the progress.
void BeginLoading();

/// Follows the load of the present's scene until it has opened. The caller must have let it load.
Engine::Routine AwaitScene(Engine::Shared<Core::Present> present);

/// Shows everything once behind the loading screen, so that no frame of the play has to create it.
Engine::Routine WarmUp(Engine::Ref<Ext::Quelt3D::ActiveOptimizer> objects,
                       Engine::Ref<Ext::Quelt3D::UI::CullGraphOptimizer> culling);

/// Fills the bar, fades to black, and switches off what the menus need.
Engine::Routine FinishLoading();

/// Switches all of it on again. `done` is called once the common pictures are back.
void RestoreOutgame(Engine::Action done);

}  // namespace Program::Presents::Helper::PlayPhases
