/*
 * Drives one ranking popup from its first group through the page turns the view asks for. The
 * constructor fills the popup's shared params; afterwards view events lead to DoLoadPage, whose
 * answer goes to SetPage, which swaps the group, rebuilds the rows and refreshes the popup. The
 * rank object of the first group is kept in seen_ for the whole showing, because page turns don't
 * ask for it again. Requests are blocked from the start of a load until its first answer.
 */
#include "controllers/ranking/ranking_pager.h"

#include "content/game/game.h"
#include "content/music/music.h"
#include "content/settings/locale.h"
#include "content/tour/tour_package.h"
#include "flow/convert_helper.h"
#include "platform/runtime/log.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Value;
using View::Content::Ranking::RankingLabel;
using View::Content::Ranking::RankingView;

namespace {

constexpr int64_t TOTAL_RANKING_TEXT = 17011000;

void WarnOfEmptyPage() {
    Engine::Log::Warning("RANK_CTRL_BUG:TOP_RANK_IS_EMPTY");
}

}  // namespace

// popup_ must stay declared before params_, since the parameters are read through the member after
// the argument has been moved into it.
RankingPager::RankingPager(Engine::Ref<RankingPopup> popup, Group group)
    : popup_(std::move(popup)), params_(popup_->GetParam<RankingPopup::Params>()), group_(std::move(group)) {
    seen_.myRank = group_->GetMyRank();
    // SetPage may append this row to the list, so it has to be filled before the first page is
    // set.
    RankingHelper::SetMyRankViewData(seen_.myRank, *params_->myViewData);

    BindEvents();
    FillSubject();
    SetLoading(false);
    SetPage(group_);
}

void RankingPager::BindEvents() {
    RankingView& view = *popup_->View();
    view.BindEvent(RankingView::Event::TopRank, {this, [this](int, const Value&) { FocusTopRank(); }});
    view.BindEvent(RankingView::Event::MyRank, {this, [this](int, const Value&) { FocusMyRank(); }});
    view.BindEvent(RankingView::Event::RequestPage,
                   {this, [this](int, const Value& direction) { LoadPrevOrNextPage(direction.As<int>()); }});
}

void RankingPager::FillSubject() {
    params_->difficult = {.difficultType = ConvertHelper::ToDiffType(group_->GetPatternType())};

    if (group_->GetContentType() == RankingContentType::Total) {
        params_->state = RankingView::State::Total;
        params_->totalRankText = Locale::Get(TOTAL_RANKING_TEXT, "TOTAL RANKING_");
        return;
    }

    const auto pattern = Music::GetPatternByType(group_->PatternId(), group_->GetPatternType());
    params_->state = RankingView::State::Music;
    params_->difficult = ConvertHelper::ToDifficultData(*pattern);
    params_->composerName = pattern->GetMusic()->ComposerName();
    params_->songTitle = pattern->GetMusic()->Title();
}

void RankingPager::SetPage(const Group& group) {
    group_ = group;
    params_->viewDatas->Clear();

    if (const auto& page = group->GetPage()) {
        Game::SetRankingGroup(group);
        // GetPageIndex takes a rank, as in FocusMyRank, so the page's index is raised by one
        // first.
        currentPageIndex_ = Ranking::GetPageIndex(page->Index() + 1);
        if (currentPageIndex_ == 0) seen_.cachedGroup = group;

        bool isOnPage = false;
        RankingHelper::SetRankingViewDatas(group, myIndex_, params_->myViewData, *params_->viewDatas, isOnPage);
        // The page's entry overrides the rank kept so far. It is written into the one rank object
        // that seen_ holds, and the group, already handed to Game, is given that same object.
        if (isOnPage && seen_.myRank) {
            const auto entry = page->Item(myIndex_);
            seen_.myRank->SetRankData(entry->Rank(), entry->Score(), entry->Accuracy());
            seen_.isShownMyRank = true;
            group->SetMyRank(seen_.myRank);
        }
    }
    popup_->Refresh();
}

void RankingPager::FocusMyRank() {
    const RankingHelper::Row& mine = *params_->myViewData;
    const int myPage = Ranking::GetPageIndex(mine.rank);
    // Without a numbered rank there is no page to turn to, so the focus stays within the current
    // list.
    if (myPage == currentPageIndex_ || mine.rankType != RankingLabel::RankType::Number) {
        if (myIndex_ >= 0) popup_->View()->SetFocus(myIndex_, true);
        return;
    }

    // The old page index is captured now, because SetPage overwrites currentPageIndex_ before the
    // callback runs.
    DoLoadPage(myPage, [this, from = currentPageIndex_](bool success) {
        if (!success) return WarnOfEmptyPage();
        if (myIndex_ >= 0) GlideTo(myIndex_, from);
    });
}

void RankingPager::FocusTopRank() {
    if (currentPageIndex_ == 0) {
        popup_->View()->SetFocus(0, true);
        return;
    }

    DoLoadPage(0, [this, from = currentPageIndex_](bool success) { success ? GlideTo(0, from) : WarnOfEmptyPage(); });
}

void RankingPager::GlideTo(int row, int fromPage) {
    // When turning back, say from page 3 to page 0, the list first jumps to its last row, so that
    // the glide runs up from the side of the page just left.
    if (currentPageIndex_ < fromPage) popup_->View()->SetFocus(params_->viewDatas->Count() - 1, false);
    popup_->View()->SetFocus(row, true);
}

void RankingPager::LoadPrevOrNextPage(int direction) {
    // Only the forward end needs a test here: from page 0 a direction of -1 gives index -1, which
    // DoLoadPage drops.
    if (direction > 0 && group_->IsLast()) return;

    DoLoadPage(currentPageIndex_ + direction, {});
}

void RankingPager::DoLoadPage(int index, OnLoaded onLoaded) {
    if (index < 0 || index >= Ranking::PageResultLimit()) return;

    // onLoaded runs after SetPage, and only when a group arrives; a time-out or other failure
    // doesn't reach it. The lambdas passed in capture this bare and rely on this delegate, which
    // is bound to the pager and lapses with it.
    const Engine::Delegate<void(const Group&)> loaded{this, [this, onLoaded](const Group& group) {
                                                          const bool success = group && group->HasRank();
                                                          if (success) SetPage(group);
                                                          onLoaded(success);
                                                      }};
    // LoadPage calls this after the page has been set, and after a failure too, so the blind is
    // lifted either way.
    const Engine::Action answered{this, [this] { SetLoading(false); }};

    constexpr bool USE_TIMEOUT = true, FORCE = true, USE_GET_MY_RANK = false;
    const PatternType type = group_->GetPatternType();
    SetLoading(true);
    if (const auto& pack = group_->TourPack()) {
        RankingHelper::LoadTotalRankingPage(
            USE_TIMEOUT, FORCE, USE_GET_MY_RANK, index, pack->Code(), type,
            [loaded](PatternType, const Group& group) { loaded(group); }, answered);
    } else {
        RankingHelper::LoadMusicRankingPage(
            USE_TIMEOUT, FORCE, USE_GET_MY_RANK, index, group_->PatternId(), type,
            [loaded](int64_t, PatternType, const Group& group) { loaded(group); }, answered);
    }
}

void RankingPager::SetLoading(bool loading) {
    popup_->SetLoadingBlind(loading);
    popup_->View()->SetAvailableRequest(!loading);
}

}  // namespace Program::Presents::Helper
