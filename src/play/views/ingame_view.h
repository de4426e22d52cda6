#pragma once

#include "views/base/present_view.h"

namespace Ext::Quelt3D {
class ActiveOptimizer;
}

namespace Ext::Quelt3D::UI {
class CullGraphOptimizer;
}

namespace Program::View::Content {

namespace Ingame {
class GameoverView;
class PauseMenuView;
class PlayView;
}  // namespace Ingame

/// The root view of a play. It passes its children's events on as its own, without an argument.
class IngameView : public PresentView {
public:
    enum class Event { Pause, Continue, Retry, Leave, Ending };

    // Set by the scene.
    Ref<Ext::Quelt3D::ActiveOptimizer> activeOptimizer;
    Ref<Ext::Quelt3D::UI::CullGraphOptimizer> cullGraphOptimizer;
    Ref<Ingame::PlayView> playView;
    Ref<Ingame::PauseMenuView> pauseMenuView;
    Ref<Ingame::GameoverView> gameoverView;

    const Ref<Ext::Quelt3D::ActiveOptimizer>& ActiveOptimizer() const { return activeOptimizer; }
    const Ref<Ext::Quelt3D::UI::CullGraphOptimizer>& CullGraphOptimizer() const { return cullGraphOptimizer; }
    const Ref<Ingame::PlayView>& PlayView() const { return playView; }
    const Ref<Ingame::PauseMenuView>& PauseMenuView() const { return pauseMenuView; }
    const Ref<Ingame::GameoverView>& GameoverView() const { return gameoverView; }

    void OnClickPause() { DoEvent(Event::Pause); }

protected:
    void WhenCreated() override;

private:
    EventHandler Raising(Event event);
};

}  // namespace Program::View::Content
