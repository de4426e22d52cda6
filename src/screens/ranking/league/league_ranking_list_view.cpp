/*
 * Connects the rows of a league group to their cells and moves the list between two ranks. New
 * rows pass through the controller, which brings the focused row into view once. PlayAnimate
 * reports its progress through events.
 */
#include "screens/ranking/league/league_ranking_list_view.h"

#include <utility>

#include "toolkit/components/indexable_component.h"
#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::Ranking::League {

std::unique_ptr<Common::BaseCellView::Controller> LeagueRankingCellView::OnCreateController() {
    return Common::ShowRecordsWith<LeagueRankingViewDatas>(*this, [this](const auto& row, int index) {
        // The last row has no line below it: with 10 cells, index 9 gives 10 and hides it.
        label->SetLineVisible(index + 1 != ToListView<LeagueRankingListView>()->Scroller()->CellCount());
        label->SetLabel(row);
    });
}

int LeagueResultRankingCellView::RewardIndex() const {
    return rewardIcon ? rewardIcon->Index() : -1;
}

void LeagueRankingListView::ResetViewDatas(Shared<LeagueRankingViewDatas> viewDatas) {
    if (const auto controller = ToController<Controller>()) controller->ResetByViewDataReference(std::move(viewDatas));
}

void LeagueRankingListView::PlayAnimate(int from, int to, float time) {
    const Action done{this, [this] { DoEvent(Event::DoneAnimation); }};

    // Such a list would drop the jumps, and with them the event that its host waits for.
    if (!IsActiveAndEnabled() || scroller->CellCount() == 0) {
        done();
        return;
    }

    // Places the list on the starting row, so that the glide below begins there.
    SetFocusAt(from);
    if (from == to) {
        done();
        return;
    }
    DoEvent(Event::StartAnimation);
    SetFocusAt(to,
               {.animTime = time, .jumpComplete = done, .tweenType = Engine::JumpCurve::OutSine, .forceScroll = true});
}

std::unique_ptr<Common::BaseListView::Controller> LeagueRankingListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void LeagueRankingListView::Controller::OnResetViewData() {
    // The count is tested first, so empty rows do not use up the one-time focus.
    if (GetViewDataCount() == 0 || !std::exchange(focusMyRank_, false)) return;

    // Straight on the scroller, since the list may be on a page that is not showing.
    SetPosition(Scroller()->PositionOf(std::max(0, ViewDatasReference()->focused)));
}

}  // namespace Program::View::Content::Ranking::League
