/*
 * Readies the game player for a test run, then polls it each frame and raises Ending once when it
 * has ended.
 */
#include "screens/calibration/synced_play_view.h"

#include "play/player/game_player.h"

namespace Program::View::Content::Sync {

void SyncedPlayView::Ready() {
    isEnd_ = false;
    gamePlayer->ResetGameLayout(Ingame::Play::GameLayout::Sync, false);
    gamePlayer->Stop();
    gamePlayer->Rewind();
}

void SyncedPlayView::EachFrame() {
    if (isEnd_ || !gamePlayer->IsEnded()) return;

    // Set before the event, so that a handler which calls Ready at once does not have its reset
    // overwritten.
    isEnd_ = true;
    DoEvent(Event::Ending);
}

}  // namespace Program::View::Content::Sync
