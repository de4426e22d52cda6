/*
 * Gathers the lobby's pages under one view, so that its owner can switch and fill them in one
 * place. The choice between main page and tour selection is kept in state_, while the league page
 * has a state and a visibility of its own.
 */
#pragma once

#include "screens/lobby/league/league_page.h"
#include "screens/lobby/lobby_main_page.h"
#include "screens/lobby/select_tour/select_tour_page.h"
#include "toolkit/components/active_optimizer.h"
#include "views/base/present_view.h"

namespace Program::View::Content {

class LobbyView : public PresentView {
public:
    enum class State { MainPage, SelectPage };
    enum class Event { Logo };

    // Set by the scene.
    Ref<Lobby::LobbyMainPage> mainPage;
    Ref<Lobby::SelectTourPage> selectTourPage;
    Ref<Lobby::LeaguePage> leaguePage;
    std::vector<Ref<Common::IndexableComponent>> leagueStates;  ///< They follow the league page's state.
    Ref<Ext::Quelt3D::ActiveOptimizer> activeOptimizer;

    State GetState() const { return state_; }
    void SetState(State state);
    // Leaves state_ as it was, so after a direct call GetState() can differ from what is showing;
    // SetState() moves both.
    void SetMainPageVisible(bool visible) { mainPage->SetVisible(visible); }
    void SetSelectTourPageVisible(bool visible) { selectTourPage->SetVisible(visible); }
    void SetLeaguePageVisible(bool visible) { leaguePage->SetVisible(visible); }
    void SetLeagueState(Lobby::LeaguePage::State state);

    void UpdateSelectTourViewDatas(Shared<Lobby::SelectTourPage::ViewDatas> viewDatas) {
        selectTourPage->ResetViewDatas(std::move(viewDatas));
    }

    void OnClickLogo() { DoEvent(Event::Logo); }

private:
    // The initial value shows nothing by itself; the pages change once SetState() runs.
    State state_ = State::MainPage;
};

}  // namespace Program::View::Content
