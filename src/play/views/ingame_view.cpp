/*
 * Gathers the events of the play, pause and gameover views into one set, so that a listener needs
 * to bind to the root only. The binding happens once, at creation, and each handler comes from
 * Raising.
 */
#include "play/views/ingame_view.h"

#include "play/views/gameover_view.h"
#include "play/views/pause_menu_view.h"
#include "play/views/play_view.h"

namespace Program::View::Content {

void IngameView::WhenCreated() {
    PresentView::WhenCreated();

    // The three child views must be set before creation, as they are used unchecked.
    playView->BindEvent(Ingame::PlayView::Event::Pause, Raising(Event::Pause));
    playView->BindEvent(Ingame::PlayView::Event::Ending, Raising(Event::Ending));
    pauseMenuView->BindEvent(Ingame::PauseMenuView::Event::Continue, Raising(Event::Continue));
    pauseMenuView->BindEvent(Ingame::PauseMenuView::Event::Leave, Raising(Event::Leave));
    gameoverView->BindEvent(Ingame::GameoverView::Event::Retry, Raising(Event::Retry));
    gameoverView->BindEvent(Ingame::GameoverView::Event::Leave, Raising(Event::Leave));
}

// The event is captured by value because the handler outlives this call. The child's own number
// and value are dropped.
BaseView::EventHandler IngameView::Raising(Event event) {
    return {this, [this, event](int32_t, const Value&) { DoEvent(event); }};
}

}  // namespace Program::View::Content
