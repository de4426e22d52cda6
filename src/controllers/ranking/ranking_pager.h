#pragma once

#include "controllers/ranking/ranking_helper.h"
#include "screens/ranking/ranking_popup.h"

namespace Program::Presents::Helper {

/// One showing of the ranking popup: fills it with a ranking and turns its pages. A page that arrives after its end
/// is dropped.
class RankingPager : public Engine::Tracked {
public:
    using Group = RankingHelper::Group;
    using RankingPopup = View::Pop::Content::RankingPopup;

    struct Seen {
        Engine::Shared<RankingHelper::MyRank> myRank;
        Group cachedGroup;           ///< The first page, once it has been shown.
        bool isShownMyRank = false;  ///< The player's entry was on a page.
    };

    RankingPager(Engine::Ref<RankingPopup> popup, Group group);

    void FocusMyRank();
    void FocusTopRank();
    void LoadPrevOrNextPage(int direction);

    const Seen& WhatWasSeen() const { return seen_; }

private:
    using OnLoaded = Engine::Delegate<void(bool success)>;

    void BindEvents();
    void FillSubject();
    void SetPage(const Group& group);
    void DoLoadPage(int index, OnLoaded onLoaded);
    void SetLoading(bool loading);
    /// Glides to a row of a page that has just replaced the one at `fromPage`, from that page's side.
    void GlideTo(int row, int fromPage);

    Engine::Ref<RankingPopup> popup_;
    Engine::Shared<RankingPopup::Params> params_;
    Group group_;  ///< Of the page on show.
    int currentPageIndex_ = 0;
    int myIndex_ = 0;  ///< The player's row on the last page that had one. The focus scrolls to it only when >= 0.
    Seen seen_;
};

}  // namespace Program::Presents::Helper
