/*
 * Carries the lobby through its checks, from the tutorial to the choice of the first page. A check
 * enters its state, wraps its successor in Then, and either calls it at once when there is nothing
 * to do or hands it to a popup or request. The pages restart the chain at CheckIap, so the
 * tutorial and the news belong to the opening alone. The hidePresent flag is only passed along
 * until CheckPostMessage acts on it.
 */
#include "account/economy/reward.h"
#include "account/postbox/post_message.h"
#include "account/profile/account.h"
#include "controllers/busy.h"
#include "controllers/league/league_flow_controller.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/tutorial/tutorial_controller.h"
#include "core/errors/except_handler.h"
#include "flow/lobby/lobby.h"
#include "flow/lobby/lobby_league.h"
#include "flow/lobby/lobby_packs.h"
#include "flow/lobby/popup_news_flow.h"

namespace Program::Presents {

using namespace Model::Service::Content;
using Engine::Action;
using Helper::ShopController;

void Lobby::EnterCheck(State state) {
    SetState(state);
    isIdle_ = false;
}

// Remembers the state at the time of this call, so it must come after EnterCheck. If a popup of
// CheckReward answers when the lobby is already on MainPage, the states differ and nothing
// happens.
Action Lobby::Then(Action next) {
    return {this, [this, next, check = GetState()] {
                if (View() && IsCurrentState(check)) next();
            }};
}

void Lobby::SetStateCheckTutorial() {
    EnterCheck(State::CheckTutorial);
    const Action next = Then({this, &Lobby::SetStateCheckPopupNews});
    if (!Account::IsLoggedIn() || Account::TutorialCompleted()) return next();

    Helper::TutorialController::OpenTutorialPopup(next, Helper::BeginBusy(0), /*async=*/true);
}

void Lobby::SetStateCheckPopupNews() {
    EnterCheck(State::CheckPopupNews);
    const Action next = Then([this] { SetStateCheckIap(/*hidePresent=*/false); });
    if (!openOptions_.showPopupNews.value_or(false) || !Account::IsLoggedIn()) return next();

    ShowPopupNews(CreateGenericSignal(), next);
}

void Lobby::SetStateCheckIap(bool hidePresent) {
    EnterCheck(State::CheckIap);
    const Action next = Then([this, hidePresent] { SetStateCheckReward(hidePresent); });
    if (!Store::HasIapResult()) return next();

    ShopController::BeginIapGeneric();
    Store::ProcessIap(&ShopController::ProcessIapResultGeneric, [next] {
        // Ends what BeginIapGeneric began even when the lobby has moved on, since only the next
        // step is subject to the test in Then.
        ShopController::EndIapGeneric();
        next();
    });
}

void Lobby::SetStateCheckReward(bool hidePresent) {
    EnterCheck(State::CheckReward);
    const Action next = Then([this, hidePresent] { SetStateCheckLeagueStatus(hidePresent); });
    if (!Reward::HasReward()) return next();

    ShopController::PopRewards(next);
}

void Lobby::SetStateCheckLeagueStatus(bool hidePresent) {
    EnterCheck(State::CheckLeagueStatus);
    Helper::LeagueFlowController::Start(CreateGenerationSignal(),
                                        Then([this, hidePresent] { SetStateResetLeagueLayout(hidePresent); }));
}

void Lobby::SetStateResetLeagueLayout(bool hidePresent) {
    EnterCheck(State::ResetLeagueLayout);
    league_->ResetLayout();
    SetStateCheckPostMessage(hidePresent);
}

void Lobby::SetStateCheckPostMessage(bool hidePresent) {
    EnterCheck(State::CheckPostMessage);
    if (hidePresent) HideView();

    const Action answered = Helper::BeginBusy(SHORT_WAIT_SECONDS);
    const Action next = Then({this, &Lobby::SetStateLoadPage});
    const Action retry = Then([this, hidePresent] { SetStateCheckPostMessage(hidePresent); });
    PostMessage::Update(/*useCache=*/true, [=](PostMessage::UpdateResult result) {
        // Ends the busy state for either result, before an error can be shown.
        answered();
        if (result == PostMessage::UpdateResult::Except) {
            Model::Service::Implement::ExceptHandler::NetworkExcept(Engine::ToText(result), retry);
        } else {
            next();
        }
    });
}

void Lobby::SetStateLoadPage() {
    EnterCheck(State::LoadPage);
    AddStateTask([this] {
        const auto& packId = openOptions_.selectedTourPackId;
        const int focus = packId ? packs_->IndexOf(*packId) : -1;
        focus >= 0 ? SetStateSelectPage(focus) : SetStateMainPage();
        // Must stay last: packId refers into these options, and SetStateMainPage still reads
        // goToInfo from them.
        openOptions_ = {};
    });
}

}  // namespace Program::Presents
