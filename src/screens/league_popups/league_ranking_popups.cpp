/*
 * Shows a league ranking as a glide from the last row to the player's, with the controls locked
 * until it ends. Present fills the view, finds the player's row, locks OK and the list, and starts
 * the list's animation. The list's DoneAnimation event then leads to OnArrived, which unlocks
 * them. A skip takes the same way out by raising that event itself.
 */
#include "screens/league_popups/league_ranking_popups.h"

#include <algorithm>

#include "platform/engine/controls/button.h"

namespace Program::View::Pop::Content {

namespace Ranking = View::Content::Ranking;
using ListEvent = Ranking::League::LeagueRankingListView::Event;

void LeagueRankingPopupBase::SetRankingView(const RankingView::TopLabelData& titles, const Rows& rows) {
    rankingView->ResetViewDatas(rows);
    rankingView->SetTopLabel(titles);
}

void LeagueRankingPopupBase::OnBuild() {
    NoticePopup::OnBuild();
    // The lambda calls the virtual OnArrived, so a derived popup's override runs as well.
    rankingView->ListView().BindEvent(ListEvent::DoneAnimation, {this, [this](int, const Value&) { OnArrived(); }});
}

void LeagueRankingPopupBase::OnArrived() {
    SetBtnOkEnable(true);
    rankingView->ListView().SetInteractable(true);
}

void LeagueRankingPopupBase::Present(const RankingView::TopLabelData& titles, const Rows& rows,
                                     const MedalPath& medal) {
    constexpr float GLIDE_SECONDS = 1;

    SetRankingView(titles, rows);
    leagueTierObject->SetLeagueMedalImage(medal);

    // Null or empty rows give 0, and the search below then reads no row.
    const int last = rows ? std::max(0, rows->Count() - 1) : 0;
    // This is a row index from 0, not a place. The search stops at the last row even without a
    // match: with 5 rows and the player at index 1 the list glides from 4 to 1, and without the
    // player it stays at 4.
    yourRank_ = 0;
    while (yourRank_ < last && rows->Item(yourRank_)->userType != Ranking::RankingLabel::UserType::You) ++yourRank_;

    // Locking comes before PlayAnimate, so that an arrival reported during that call is not locked
    // again afterwards.
    SetBtnOkEnable(false);
    rankingView->ListView().SetInteractable(false);
    rankingView->ListView().PlayAnimate(last, yourRank_, yourRank_ == last ? 0 : GLIDE_SECONDS);
}

void LeagueResultPopup::SetPopup(const Shared<Params>& p) {
    const Params shown = p ? *p : Params();
    Present(shown.rankingTopLabelData, shown.rankingViewDatas, shown.medalPath);
}

void LeagueResultPopup::OnRefresh() {
    NoticePopup::OnRefresh();
    SetPopup(GetParam<Params>());
}

void LeagueTotalRankUpPopup::WhenCreated() {
    LeagueRankingPopupBase::WhenCreated();
    skipButton->clicked.Add({this, &LeagueTotalRankUpPopup::Skip});
}

void LeagueTotalRankUpPopup::OnBuild() {
    LeagueRankingPopupBase::OnBuild();
    rankingView->ListView().BindEvent(ListEvent::StartAnimation,
                                      {this, [this](int, const Value&) { skipButton->GetNode().SetActive(true); }});
}

void LeagueTotalRankUpPopup::OnRefresh() {
    NoticePopup::OnRefresh();

    const Params shown = GetParam<Params>() ? *GetParam<Params>() : Params();
    Present(shown.topLabelData, shown.rankingViewDatas, shown.medalImagePath);
}

void LeagueTotalRankUpPopup::OnArrived() {
    skipButton->GetNode().SetActive(false);
    LeagueRankingPopupBase::OnArrived();
}

void LeagueTotalRankUpPopup::Skip() {
    auto& list = rankingView->ListView();
    list.StopJumpScrolling();
    list.SetFocusAt(YourRank());
    // Raising the event by hand runs OnArrived, which hides the skip button and unlocks OK and the
    // list.
    list.DoEvent(ListEvent::DoneAnimation);
}

}  // namespace Program::View::Pop::Content
