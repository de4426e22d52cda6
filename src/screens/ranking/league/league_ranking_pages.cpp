/*
 * Shows several rankings as pages and moves the page list to a chosen one. A page cell hands its
 * rows to the inner list, then focuses the row they name. The page list's controller keeps its
 * target in focus_; while the list is inactive the jump is only reserved, and WhenEnabled carries
 * it out.
 */
#include "screens/ranking/league/league_ranking_pages.h"

#include <algorithm>
#include <utility>

#include "views/lists/record_cell_controller.h"
#include "views/lists/scroller/rolvane_scroller_ext.h"

namespace Program::View::Content::Ranking::League::LeaguePageUnit {

namespace {

constexpr float ROW_FOCUS_SECONDS = 1;
constexpr float PAGE_FOCUS_SECONDS = 0.5f;

}  // namespace

std::unique_ptr<Common::BaseCellView::Controller> LeagueRankingPageCellView::OnCreateController() {
    return Common::ShowRecordsWith<LeagueRankingPageViewDatas>(*this, [this](const auto& page, int index) {
        if (page && page->rankingViewDatas && listView->IsCreated()) ShowRows(page->rankingViewDatas, index);
    });
}

void LeagueRankingPageCellView::ShowRows(const Shared<LeagueRankingViewDatas>& rows, int pageIndex) {
    const auto pages = ToListView<LeagueRankingPageListView>();
    // A refresh is enough only when the page list rests on this page and the rows are those shown
    // last; otherwise the inner list is reset.
    const bool unchanged =
        !pages->IsScrolling() && pages->SelectedIndex() == pageIndex && rows == lastRankingViewDatas_;
    if (unchanged) {
        listView->Refresh();
    } else {
        listView->ResetViewDatas(rows);
    }
    listView->SetFocusAt(rows->focused, {.animTime = ROW_FOCUS_SECONDS, .useJumpData = unchanged});
    lastRankingViewDatas_ = rows;
}

std::unique_ptr<Common::BaseListView::Controller> LeagueRankingPageListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void LeagueRankingPageListView::WhenEnabled() {
    BasePageListView::WhenEnabled();
    ToController<Controller>()->UpdateLastFocus();
}

void LeagueRankingPageListView::WhenDisabled() {
    ToController<Controller>()->StopFocus();
    BasePageListView::WhenDisabled();
}

Ref<Common::BaseCellView> LeagueRankingPageListView::Controller::TakeCell(Engine::ListScroller&, int) {
    LeagueRankingPageListView& pages = *ToListView<LeagueRankingPageListView>();
    const auto source = Scroller().As<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();
    return source->GetCellViewByPreloaded(pages.cellViewPrefab, pages.preloadedCellViews);
}

void LeagueRankingPageListView::Controller::SetFocus(int index, bool animate) {
    if (GetViewDataCount() == 0) return;

    // With 5 pages the index is held to 0..3. With one page the upper bound of -1 is raised to 0,
    // since clamp needs its bounds in order.
    focus_ = std::clamp(index, 0, std::max(0, GetViewDataCount() - 2));
    updateFocusReserved_ = !ListView().GetNode().IsActiveInTree();
    if (!updateFocusReserved_) ApplyFocus(animate ? PAGE_FOCUS_SECONDS : 0);
}

void LeagueRankingPageListView::Controller::ApplyFocus(float animTime) {
    // Stops the earlier jump, so that two do not move the scroller at once.
    StopFocus();
    if (GetViewDataCount() == 0 || !Scroller()) return;

    Engine::ListJump jump;
    // Half of the view on half of the cell centres the page.
    jump.viewOffset = jump.cellOffset = 0.5f;
    jump.curve = animTime > 0 ? Engine::JumpCurve::OutQuart : Engine::JumpCurve::Immediate;
    jump.seconds = animTime;
    focusAnim_ = Scroller()->JumpTo(focus_, jump);
}

void LeagueRankingPageListView::Controller::UpdateLastFocus() {
    // Clears the reservation as it is read, so one request is carried out once.
    if (std::exchange(updateFocusReserved_, false)) ApplyFocus(0);
}

}  // namespace Program::View::Content::Ranking::League::LeaguePageUnit
