/*
 * Shows either the main page or the tour selection and, independently of that choice, keeps the
 * looks in leagueStates on the league page's state.
 */
#include "screens/lobby/lobby_view.h"

#include "toolkit/components/indexable_component.h"

namespace Program::View::Content {

void LobbyView::SetState(State state) {
    state_ = state;
    SetMainPageVisible(state == State::MainPage);
    SetSelectTourPageVisible(state == State::SelectPage);
}

void LobbyView::SetLeagueState(Lobby::LeaguePage::State state) {
    leaguePage->SetState(state);
    Common::IndexableComponent::SetIndexIterate(leagueStates, static_cast<int>(state));
}

}  // namespace Program::View::Content
