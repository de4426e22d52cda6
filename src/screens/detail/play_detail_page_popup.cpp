/*
 * Fills the play detail page from the popup's parameters in two steps. Building sets the fixed
 * titles and option texts, and refreshing sets what can change, first choosing between the ranking
 * and the daily quest panel. Both steps need the view and the parameters to exist.
 */
#include "screens/detail/play_detail_page_popup.h"

namespace Program::View::Pop::Content {

void PlayDetailPagePopup::SetTicketType(PageView::TicketType ticketType) {
    if (view) view->SetTicketType(ticketType);
}

void PlayDetailPagePopup::OnBuild() {
    Popup::OnBuild();

    const Params& p = *GetParam<Params>();
    view->SetSpeedTitle(p.speedTitle);
    view->SetFadeTitle(p.fadeTitle);
    view->SetSpeedTexts(p.speedTexts);
    view->SetFadeTexts(p.fadeTexts);
    view->SetPianoTitle(p.pianoTitle);
    view->SetItemTitle(p.itemTitle);
    view->rankingInfo->SetDetailText(p.rankingDetailText);
    view->rankingInfo->SetTourButtonText(p.tourButtonText);
    view->rankingInfo->SetSongButtonText(p.songButtonText);
}

void PlayDetailPagePopup::OnRefresh() {
    Popup::OnRefresh();

    const Params& p = *GetParam<Params>();
    const bool isLeague = p.situation == Situation::League;
    view->rankingInfo->SetTitle(p.rankingTitle);
    // Visibility is set before the update below, because UpdatePage hides the ranking again when
    // it gets no rows.
    view->rankingInfo->SetVisible(!isLeague);
    view->dailyQuestInfo->SetVisible(isLeague);
    if (isLeague) {
        view->UpdateLeaguePage(p.dailyQuestInfoData, p.gameItemViewData, p.speed, p.noteVisibleOption);
    } else {
        view->UpdatePage(p.rankingListViewDatas, p.gameItemViewData, p.speed, p.noteVisibleOption);
    }

    ShowSubject(p.subject);
    view->SetThumb(p.pianoViewData);
    RefreshTicketIcon();
}

void PlayDetailPagePopup::ShowSubject(const Subject& subject) {
    view->subject->SetComposerName(subject.composerName);
    view->subject->SetTitle(subject.title);
    view->subject->SetDifficult(subject.difficult);
    // A subject without a difficulty hides the label, so one from an earlier refresh does not
    // linger.
    view->subject->difficult->SetVisible(subject.difficult.has_value());
}

}  // namespace Program::View::Pop::Content
