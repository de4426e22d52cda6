#pragma once

#include "screens/ranking/league/league_ranking_view.h"
#include "views/popups/notice_popup.h"

namespace Program::View::Pop::Content {

/// A league's ranking that glides from its last row up to the player's. OK and the list wait until it has arrived.
class LeagueRankingPopupBase : public NoticePopup {
public:
    using RankingView = View::Content::Ranking::League::LeagueRankingView;
    using Rows = Shared<View::Content::Ranking::LeagueRankingViewDatas>;
    using MedalPath = Shared<Common::LeagueTierObject::Path>;

    // Set by the scene.
    Ref<Common::LeagueTierObject> leagueTierObject;
    Ref<RankingView> rankingView;

    void SetRankingView(const RankingView::TopLabelData& titles, const Rows& rows);

protected:
    void OnBuild() override;
    virtual void OnArrived();

    void Present(const RankingView::TopLabelData& titles, const Rows& rows, const MedalPath& medal);

    /// The player's row, or else the last.
    int YourRank() const { return yourRank_; }

private:
    int yourRank_ = 0;
};

/// The final ranking of a season.
class LeagueResultPopup : public LeagueRankingPopupBase {
public:
    struct Params : NoticePopup::Params {
        int promotedCount = 0;
        MedalPath medalPath;
        Rows rankingViewDatas;
        RankingView::TopLabelData rankingTopLabelData;
    };

    /// Null empties the ranking.
    void SetPopup(const Shared<Params>& p);

protected:
    void OnRefresh() override;
};

/// A better place in the league's total ranking. A tap skips the glide.
class LeagueTotalRankUpPopup : public LeagueRankingPopupBase {
public:
    struct Params : NoticePopup::Params {
        RankingView::TopLabelData topLabelData;
        Rows rankingViewDatas;
        MedalPath medalImagePath;
        std::string tierName, ranking;
    };

    // Set by the scene.
    Ref<Engine::Button> skipButton;

    const Ref<RankingView>& GetView() const { return rankingView; }

protected:
    void WhenCreated() override;
    void OnBuild() override;
    void OnRefresh() override;
    void OnArrived() override;

private:
    void Skip();
};

}  // namespace Program::View::Pop::Content
