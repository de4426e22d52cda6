/*
 * Turns the player's pause callback and its end into view events, the end being polled each frame.
 */
#include "play/views/play_view.h"

#include "play/player/game_player.h"

namespace Program::View::Content::Ingame {

void PlayView::WhenCreated() {
    BaseView::WhenCreated();
    gamePlayer->OnPause = {this, [this] { DoEvent(Event::Pause); }};
}

void PlayView::EachFrame() {
    if (isEnd_ || !gamePlayer->IsEnded()) return;

    // Set before the event, so that a handler calling ResetEnding isn't overruled afterwards.
    isEnd_ = true;
    DoEvent(Event::Ending);
}

}  // namespace Program::View::Content::Ingame
