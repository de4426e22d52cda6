/*
 * Shows the page that belongs to the state, raises the back button's press as an event, and hands
 * the fade area of the music lists to the card list.
 */
#include "screens/collection/collection_play_view.h"

#include "platform/engine/controls/button.h"
#include "screens/collection/composer_page.h"

namespace Program::View::Content {

void CollectionPlayView::SetState(State state) {
    state_ = state;
    composerPage->SetVisible(false);
    if (state == State::ComposerPage) composerPage->SetVisible(true);
}

void CollectionPlayView::WhenCreated() {
    PresentView::WhenCreated();
    back->clicked.Add({this, [this] { DoEvent(Event::Back); }});
    // Dress copies this onto each card, so a card dressed earlier would go without it.
    composerPage->mainScrollView->softMaskRect = musicSoftMask;
}

}  // namespace Program::View::Content
