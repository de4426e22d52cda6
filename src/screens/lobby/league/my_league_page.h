#pragma once

#include <string>
#include <vector>

#include "screens/labels/league_info_label.h"
#include "screens/lobby/league/league_feed_list_view.h"
#include "screens/ranking/league/league_ranking_pages.h"
#include "views/lists/menus/selective_navigator.h"
#include "views/lists/paging/base_page_scroller.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

/// The league of a player who has scored in it: the total ranking, one for each of the day's composers, and the feed.
class MyLeaguePage : public BaseView {
public:
    using RankingPage = Ranking::League::LeaguePageUnit::LeagueRankingPageCellView;

    /// Carries the entry's index.
    enum class Event { SelectFeed };

    // Set by the scene.
    Ref<Common::LeagueInfoLabel> leagueInfoLabel;
    Ref<SharedStatus> notificationStatus;
    Ref<Engine::Text> notificationText;
    Ref<LeagueFeedListView> feedListView;
    Ref<Common::BasePageScroller> rankingListView;
    std::vector<Ref<RankingPage>> pages;  ///< One for each page of the scroller.
    Ref<Common::SelectiveNavigator> navigator;

    // Set by the owner: the descriptions of the first page and of those after it.
    std::string totalRankingString;
    std::vector<std::string> composerRankingStrings;

    /// The badge shows while it is above 0.
    void SetNotificationCount(int count);
    const Shared<LeagueFeedViewDatas>& FeedViewDatas() const { return feedViewDatas_; }
    void ResetNewsFeedViewDatas(Shared<LeagueFeedViewDatas> viewDatas);

    int PageCount() const { return rankingListView->PageCount(); }

    /// None outside the pages.
    Ref<RankingPage> GetRankingPage(int index) const { return Elements::At(pages, index); }

    /// Stays on the page that is showing.
    void ResetRankingViewDatas(Shared<Ranking::LeagueRankingPageViewDatas> viewDatas);

    /// Makes the dots and the description those of that page.
    void SetActiveRankingPage(int index);
    bool IsFocusedOnTotalRanking() const { return navigator->Index() == 0; }

    void UpdateAlignment() { leagueInfoLabel->UpdateAlignment(); }

protected:
    void WhenCreated() override;

private:
    Shared<LeagueFeedViewDatas> feedViewDatas_;
    Shared<Ranking::LeagueRankingPageViewDatas> rankingViewDatas_;
};

}  // namespace Program::View::Content::Lobby::LeaguePageUnit
