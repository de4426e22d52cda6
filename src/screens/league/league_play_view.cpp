/*
 * Shows the league's select page and reports the back button.
 */
#include "screens/league/league_play_view.h"

#include "platform/engine/controls/button.h"
#include "screens/league/league_select_page.h"

namespace Program::View::Content {

void LeaguePlayView::SetState(State state) {
    state_ = state;
    // Hidden first, so that a page already on screen is shown afresh.
    selectPage->SetVisible(false);
    if (state == State::SelectPage) selectPage->SetVisible(true);
}

void LeaguePlayView::WhenCreated() {
    PresentView::WhenCreated();
    back->clicked.Add({this, [this] { DoEvent(Event::Back); }});
    // Cards copy this from the list when they are dressed, so the list must have it by then.
    selectPage->mainScrollView->resizerElem = musicSoftMask;
}

}  // namespace Program::View::Content
