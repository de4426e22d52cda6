/*
 * Plays the logo's clip and checks each frame whether it has stopped, to raise LogoDone.
 */
#include "screens/title/entry_view.h"

#include "platform/engine/animation/clip_player.h"

namespace Program::View::Content {

void EntryView::Play() {
    play_ = true;
    animLogo->Play();
}

void EntryView::EachFrame() {
    if (!play_ || animLogo->IsPlaying()) return;

    // Cleared before the event, so a handler can call Play again.
    play_ = false;
    DoEvent(Event::LogoDone);
}

}  // namespace Program::View::Content
