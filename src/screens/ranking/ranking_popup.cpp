/*
 * Fills the ranking popup from its Params. OnBuild writes the headers and fixed texts, while
 * OnRefresh writes what depends on the state and the rows. Both dereference the Params, so the
 * popup must be given them.
 */
#include "screens/ranking/ranking_popup.h"

namespace Program::View::Pop::Content {

void RankingPopup::OnBuild() {
    Popup::OnBuild();
    SetLoadingBlind(false);

    const Shared<Params> p = GetParam<Params>();
    view->SetRankHeader(p->rankHeader);
    view->SetPlayerHeader(p->playerHeader);
    view->SetScoreHeader(p->scoreHeader);
    view->SetAccuracyHeader(p->accuracyHeader);
    view->SetTopRankText(p->topRankText);
    view->SetMyRankText(p->myRankText);
}

void RankingPopup::OnRefresh() {
    Popup::OnRefresh();

    const Shared<Params> p = GetParam<Params>();
    if (p->state == RankingView::State::Total) {
        view->SetTotalRankInfo(p->totalRankText, p->difficult.difficultType);
    } else {
        view->SetSongInfo(p->difficult, p->composerName, p->songTitle);
    }
    view->SetState(p->state);
    // Null rows leave the view's present ones in place.
    if (p->viewDatas) view->ResetViewDatas(p->viewDatas);
    view->UpdateView();
}

}  // namespace Program::View::Pop::Content
