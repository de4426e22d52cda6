/*
 * Shows a feed of news beside a scroller of ranking pages, with a description that changes with
 * the page. ResetRankingViewDatas hands the pages their rows and then runs SetActiveRankingPage,
 * which brings the data's selected index, the navigator and the description into line.
 */
#include "screens/lobby/league/my_league_page.h"

#include <algorithm>

#include "foundation/containers/array_extension.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

void MyLeaguePage::SetNotificationCount(int count) {
    notificationStatus->SetVisible(count > 0);
    Elements::SetText(notificationText, std::to_string(count));
}

void MyLeaguePage::ResetNewsFeedViewDatas(Shared<LeagueFeedViewDatas> viewDatas) {
    feedViewDatas_ = std::move(viewDatas);
    feedListView->ToController<LeagueFeedListView::Controller>()->ResetByViewDataReference(feedViewDatas_);
}

void MyLeaguePage::ResetRankingViewDatas(Shared<Ranking::LeagueRankingPageViewDatas> viewDatas) {
    rankingViewDatas_ = std::move(viewDatas);
    const int count = rankingViewDatas_ ? rankingViewDatas_->Count() : 0;

    // Bounded by both counts: 4 items on 3 pages fill indexes 0 to 2. Null data counts as 0, so
    // Item() is not reached.
    for (int index = 0; index < std::min(count, PageCount()); ++index) {
        const auto page = GetRankingPage(index);
        const auto& rows = rankingViewDatas_->Item(index)->rankingViewDatas;
        if (page && rows) page->RankingListView().ResetViewDatas(rows);
    }

    // Clamped to the pages: a selection of 5 among 3 pages becomes 2, and with no pages the outer
    // max turns -1 into 0.
    const int start = std::max(0, std::min(rankingListView->SelectedIndex(), PageCount() - 1));
    if (count > 0) navigator->Reset(count, start);
    SetActiveRankingPage(start);
    UpdateAlignment();
}

void MyLeaguePage::SetActiveRankingPage(int index) {
    if (rankingViewDatas_) rankingViewDatas_->SetSelectedIndex(index);
    // Must come before the description, because IsFocusedOnTotalRanking() reads the navigator's
    // index.
    navigator->SetIndex(index);
    leagueInfoLabel->SetDescription(
        IsFocusedOnTotalRanking() ? totalRankingString
                                  : Ext::Collection::ArrayExtension::GetAtSafe(composerRankingStrings, index - 1));
}

void MyLeaguePage::WhenCreated() {
    BaseView::WhenCreated();
    feedListView->BindEvent(LeagueFeedListView::Event::SelectFeed,
                            {this, [this](int, const Value& index) { DoEvent(Event::SelectFeed, index); }});
}

}  // namespace Program::View::Content::Lobby::LeaguePageUnit
